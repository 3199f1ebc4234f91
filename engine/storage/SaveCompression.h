#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// zstd frames for the plaintext of a save file (format version 2).
class SaveCompression {
 public:
  // A fast level: a save's text shrinks about tenfold in a few milliseconds.
  static constexpr int LEVEL = 3;

  static std::optional<std::string> Compress(std::string_view bytes);
  // nullopt for anything that is not one whole frame of at most maxBytes.
  static std::optional<std::string> Decompress(std::string_view frame, size_t maxBytes);
};

}  // namespace eng
