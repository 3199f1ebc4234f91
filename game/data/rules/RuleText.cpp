/*
 * Fills the holes in a single pass from left to right, so a "{0}" inside an argument is copied as
 * it is and not filled again.
 */
#include "game/data/rules/RuleText.h"

#include <cctype>
#include <cstddef>
#include <vector>

std::string RuleText::FormatIndexed(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t end = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // At most 9 digits: a longer run is no hole of ours and must not overflow.
      while (end < text.size() && end - i <= 9 && std::isdigit(static_cast<unsigned char>(text[end]))) {
        index = index * 10 + static_cast<std::size_t>(text[end] - '0');
        digits = true;
        ++end;
      }
      // With two arguments "{1}" is filled; "{2}", "{}" and "{1" fail here, and their brace is
      // copied like any other character.
      if (digits && end < text.size() && text[end] == '}' && index < values.size()) {
        out += values[index];
        i = end + 1;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}
