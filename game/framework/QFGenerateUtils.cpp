/*
 * Converts UTF-8 text to escaped UTF-16 code units and back. One direction decodes a code point,
 * splits it into surrogates when needed and appends the escapes; the other reads escapes, joins
 * pairs and appends UTF-8. Malformed input never stops a conversion: it becomes the replacement
 * character.
 */
#include "game/framework/QFGenerateUtils.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// One code point from text at i (advanced past it).
char32_t DecodeUtf8(const std::string& text, size_t& i) {
  // The caller must ensure i is inside the text; at least this one byte is consumed, so the
  // caller's loop always advances.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  // The smallest code point that needs this length. It rejects overlong forms: C0 80 decodes to 0,
  // below 0x80.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed and is decoded next by itself: E2 41 gives U+FFFD, then
    // "A".
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code)) return kReplacement;
  return code;
}

void AppendEscape(std::string& out, char32_t unit) {
  // Six characters and the terminator fit, as callers pass units of at most 0xFFFF.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(unit));
  out += buffer;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of an escape at i, or -1 when there is none there.
int32_t EscapeAt(const std::string& text, size_t i) {
  // The length test comes first, so the indexing below stays inside the text.
  if (i + 6 > text.size() || text[i] != '\\' || (text[i + 1] != 'u' && text[i + 1] != 'U')) return -1;
  int32_t unit = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    const int digit = HexValue(text[k]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

std::string QFGenerateUtils::String2Unicode(const std::string& text) {
  std::string out;
  // An upper bound: a consumed byte yields at most one six-character escape, and a surrogate pair
  // comes from four bytes.
  out.reserve(text.size() * 6);
  for (size_t i = 0; i < text.size();) {
    const char32_t code = DecodeUtf8(text, i);
    if (code >= 0x10000) {
      // U+1F600 gives offset 0xF600, whose upper bits 0x3D make D83D and lower ten bits 0x200 make
      // DE00.
      const char32_t offset = code - 0x10000;
      AppendEscape(out, 0xD800 + (offset >> 10));
      AppendEscape(out, 0xDC00 + (offset & 0x3FF));
    } else {
      AppendEscape(out, code);
    }
  }
  return out;
}

std::string QFGenerateUtils::Unicode2String(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const int32_t unit = EscapeAt(text, i);
    if (unit < 0) {
      out += text[i++];
      continue;
    }
    i += 6;
    char32_t code = static_cast<char32_t>(unit);
    if (IsHighSurrogate(code)) {
      const int32_t next = EscapeAt(text, i);
      if (next >= 0 && IsLowSurrogate(static_cast<char32_t>(next))) {
        // Reverses the split: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(next) - 0xDC00);
        i += 6;
      } else {
        // Only the lone high surrogate is consumed; an escape after it is read on the next pass.
        code = kReplacement;
      }
    } else if (IsLowSurrogate(code)) {
      code = kReplacement;
    }
    QFGenerateUtils::AppendUtf8(out, code);
  }
  return out;
}

void QFGenerateUtils::AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
