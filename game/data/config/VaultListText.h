#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The vault tables' list fields: "a;b;c" lists of "id,count,..." entries.
struct VaultListText {
  // The pieces between separators; empty pieces are kept ("" gives one).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // The whole piece as a decimal integer; false for anything else.
  static bool ReadInt(std::string_view text, int32_t& out);
};
