#pragma once

#include "engine/res/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// A text or binary file (.json, .txt, .bytes), kept as it is on disk.
class TextAsset final : public Asset {
 public:
  static constexpr const char* KIND = "TextAsset";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<TextAsset> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // An asset made in memory; name stands for its resource path.
  static std::shared_ptr<TextAsset> FromString(std::string content, std::string name);

  const char* kind() const override { return KIND; }
  const std::string& text() const { return mContent; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(mContent.data()), mContent.size()};
  }

 private:
  std::string mContent;
};

}  // namespace eng
