/*
 * Checks and cleans up text byte by byte, without a locale or any kept state. The functions are
 * independent: decoding can produce bytes that are not valid UTF-8, so decoded text needs its own
 * validity check. Trimming returns a view into its argument, while decoding returns a new string.
 */
#include "server/commands/TextRules.h"

namespace gs {

bool TextRules::IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // The lead byte's high bits give the length and its low bits start the code point. A
      // continuation byte in this place matches no branch and is refused.
      length = 2;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by length; entries 0 and 1 are only fillers. C0 80 yields 0, below the 0x80 a
    // two-byte form must reach, and is refused as overlong.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < SMALLEST[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Goes through the text once and does not decode its own output: "%252F" becomes "%2F", not "/".
std::string TextRules::UrlDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

std::string_view TextRules::Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  // Without this return a text of blanks only would reach substr with npos as its start, which
  // throws.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(BLANKS);
  return text.substr(first, last - first + 1);
}

}  // namespace gs
