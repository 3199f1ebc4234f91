#pragma once

#include <string>

// Conversion between text and "\u" escapes of its 16-bit code units. Texts
// are UTF-8; a character beyond U+FFFF is two code units (a surrogate pair).
class QFGenerateUtils {
 public:
  // Every code unit as "\u" and 4 lower-case hex digits, high byte first:
  // "abc" gives "\u0061\u0062\u0063". Invalid UTF-8 bytes count as U+FFFD.
  static std::string String2Unicode(const std::string& text);
  // Every "\u" or "\U" followed by 4 hex digits (either case) becomes its
  // character; everything else stays. A surrogate without its partner
  // cannot be written in UTF-8 and becomes U+FFFD.
  static std::string Unicode2String(const std::string& text);
  // Appends the UTF-8 bytes of one code point (at most U+10FFFF).
  static void AppendUtf8(std::string& out, char32_t code);
};
