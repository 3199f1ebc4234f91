#pragma once

#include "engine/core/Color.h"
#include "engine/res/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// An image kept in memory as pixels. A RenderDevice makes its own GPU copy on
// first draw and drops it once the texture is gone.
class Texture : public Asset {
 public:
  static constexpr const char* KIND = "Texture";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);

  // rgba: width * height * 4 bytes, rows from the top.
  static std::shared_ptr<Texture> FromRgba(int width, int height, const std::vector<uint8_t>& rgba,
                                           std::string name = "Texture");
  static std::shared_ptr<Texture> Solid(int width, int height, Color color, std::string name = "Texture");

  ~Texture() override;
  const char* kind() const override { return KIND; }

  int width() const;
  int height() const;
  // x, y in pixels from the top-left corner; clear outside the image.
  Color GetPixel(int x, int y) const;
  bool SavePng(const std::filesystem::path& file) const;
  // Unique in the process and never reused: devices key their copies by it.
  uint64_t id() const { return mId; }

  // The pixels as an SDL surface; defined in RenderInternals.h.
  struct Pixels;
  Pixels& pixels() const { return *mPixels; }

  explicit Texture(std::unique_ptr<Pixels> pixels);

 private:
  std::unique_ptr<Pixels> mPixels;
  uint64_t mId;
};

}  // namespace eng
