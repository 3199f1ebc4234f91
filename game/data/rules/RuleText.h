#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered holes of a language-table text: "{0}" takes the first
// argument, "{1}" the second, and so on. Anything else in the text (a hole
// without an argument, a stray brace) stays as it is, so a badly translated
// text still shows instead of failing.
class RuleText {
 public:
  static std::string FormatIndexed(std::string_view text, std::initializer_list<std::string_view> args);

  RuleText() = delete;
};
