#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The plaintext inside a save file: keyed text entries. Encoded as
// uint32 count, then per entry uint32 key length, key, uint32 value length,
// value (little-endian), in key order.
class SaveContainer {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  // Lengths must fit 32 bits (the store refuses larger entries first).
  static std::string Encode(const Entries& entries);
  // nullopt for lengths that overrun the bytes, trailing bytes or a key given twice.
  static std::optional<Entries> Decode(std::string_view bytes);
};

}  // namespace eng
