#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The content hash of bundles: SHA-256 of the bytes as 64 lower-case hex digits.
class ContentHash {
 public:
  static constexpr std::size_t HEX_LENGTH = 64;

  static std::string Of(std::string_view bytes);
  // Nothing when the file cannot be read.
  static std::optional<std::string> OfFile(const std::filesystem::path& file);
  // 64 hex digits, lower case.
  static bool IsValid(std::string_view hash);
};

}  // namespace eng
