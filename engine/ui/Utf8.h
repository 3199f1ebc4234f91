#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Bytes of the UTF-8 sequence starting with lead (1 for a stray byte).
inline size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The code point at text[at] and its byte length; a malformed sequence reads
// as U+FFFD over one byte.
inline char32_t Decode(std::string_view text, size_t at, size_t* length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t n = SequenceLength(lead);
  if (at + n > text.size()) n = 1;
  char32_t cp = 0;
  if (n == 1) {
    cp = lead < 0x80 ? lead : 0xFFFD;
  } else {
    cp = lead & (0xFF >> (n + 1));
    for (size_t i = 1; i < n; ++i) {
      const auto c = static_cast<unsigned char>(text[at + i]);
      if ((c >> 6) != 0x2) {
        *length = 1;
        return 0xFFFD;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
  }
  *length = n;
  return cp;
}

// Code points in text.
inline size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    Decode(text, i, &n);
    i += n;
    ++count;
  }
  return count;
}

// The first count code points of text.
inline std::string_view Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (; i < text.size() && count > 0; --count) {
    size_t n = 1;
    Decode(text, i, &n);
    i += n;
  }
  return text.substr(0, i);
}

// Chinese, Japanese and Korean characters: lines may break around each one.
inline bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

}  // namespace eng::utf8
