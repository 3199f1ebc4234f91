#pragma once

#include "engine/res/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// A sound as stored: the bytes of a .wav or .ogg file. The audio backend
// decodes it when it is first played; the length is read from the file's
// headers when the clip is made.
class AudioClip final : public Asset {
 public:
  static constexpr const char* KIND = "AudioClip";
  static bool AcceptsExtension(std::string_view extension);
  // Null (logged) when the file cannot be read or is neither WAV nor Ogg.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // A clip made in memory (tests); name stands for its resource path.
  static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string name);

  const char* kind() const override { return KIND; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(mBytes.data()), mBytes.size()};
  }
  // Seconds of sound; 0 when the headers do not tell (a truncated file).
  float length() const { return mLength; }

 private:
  std::string mBytes;
  float mLength = 0.0f;
};

}  // namespace eng
