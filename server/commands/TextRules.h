#pragma once

#include <string>
#include <string_view>

namespace gs {

// Checks and clean-ups of texts that come from the client.
class TextRules {
 public:
  // Well-formed UTF-8: no stray continuation bytes, overlong forms,
  // surrogates or code points above U+10FFFF.
  static bool IsValidUtf8(std::string_view text);
  // Decodes "+" as a blank and "%XX" (either case); a "%" without two hex
  // digits stays as it is.
  static std::string UrlDecode(std::string_view text);
  // Without blanks, tabs and line breaks at either end.
  static std::string_view Trim(std::string_view text);

  TextRules() = delete;
};

}  // namespace gs
