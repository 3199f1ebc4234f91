#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Texture;

// How the lines of a multi-line text line up with each other.
enum class TextAlignment { Left, Center, Right };

// A TrueType font opened at one pixel size. Fonts are shared: Get returns the
// open font while anyone still holds it.
class Font {
 public:
  static std::filesystem::path DefaultPath();      // DejaVu Sans
  static std::filesystem::path CjkFallbackPath();  // WenQuanYi Micro Hei, for Chinese texts

  // Null (logged) when the file cannot be opened.
  static std::shared_ptr<Font> Get(const std::filesystem::path& file, int pixelSize);
  static std::shared_ptr<Font> Default(int pixelSize) { return Get(DefaultPath(), pixelSize); }

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& file() const { return mFile; }
  int pixelSize() const { return mPixelSize; }
  int lineHeight() const;
  // Pixels taken by text; lines split at '\n'.
  Vector2 MeasureText(std::string_view text) const;
  // White text on a clear background, ready to be tinted; null for empty text.
  std::shared_ptr<Texture> RenderText(std::string_view text, TextAlignment alignment = TextAlignment::Left) const;

  struct Impl;
  Font(std::filesystem::path file, int pixelSize, std::unique_ptr<Impl> impl);

 private:
  std::filesystem::path mFile;
  int mPixelSize;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace eng
