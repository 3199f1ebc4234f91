#pragma once

#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A font by resource path, for Text::SetFont and TextRenderer::SetFontFile:
// either a font file in the resources folder (.ttf, .ttc, .otf) or a ".font"
// descriptor naming a file elsewhere, such as a system font:
//   {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}
// A relative "file" is taken from the descriptor's folder. Loading fails
// (logged) when the named file does not exist.
class FontAsset final : public Asset {
 public:
  static constexpr const char* KIND = "Font";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<FontAsset> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);

  const char* kind() const override { return KIND; }
  // The font file itself, absolute.
  const std::string& file() const { return mFile; }

 private:
  std::string mFile;
};

}  // namespace eng
