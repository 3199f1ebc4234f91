/*
 * Runs three text helpers over small tables of inputs and expected results. They are called on the
 * class itself, with no object set up first, and a failing case in the first two tables prints its
 * input.
 */
#include "server/commands/TextRules.h"

#include <gtest/gtest.h>

namespace {

using gs::TextRules;

TEST(TextRulesTest, Utf8Validity) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"plain", true},
      {"\xe5\xb9\xb8\xe5\xad\x98\xe8\x80\x85", true},  // three CJK characters
      {"\xf0\x9f\xa7\x9f", true},                      // a four-byte character
      {"\xff", false},
      {"\x80", false},
      {"\xc3", false},              // cut short
      {"\xc0\xaf", false},          // overlong '/'
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // above U+10FFFF
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(TextRules::IsValidUtf8(text), valid) << testing::PrintToString(text);
}

TEST(TextRulesTest, UrlDecodingOfSignInNames) {
  // A plus becomes a blank and %XX becomes one byte, with hex digits in either case. A broken
  // escape stays as it came: "%4" lacks its second digit and comes back whole.
  const std::pair<const char*, const char*> cases[] = {
      {"Ann+Lee", "Ann Lee"}, {"A%26B", "A&B"},  {"%e5%b9%b8", "\xe5\xb9\xb8"},
      {"100%", "100%"},       {"%zz", "%zz"},    {"%4", "%4"},
      {"%41%42", "AB"},       {"", ""}};
  for (const auto& [encoded, decoded] : cases) EXPECT_EQ(TextRules::UrlDecode(encoded), decoded) << encoded;
}

TEST(TextRulesTest, TrimsBlanksAtBothEnds) {
  EXPECT_EQ(TextRules::Trim("  CODE1 \r\n"), "CODE1");
  EXPECT_EQ(TextRules::Trim(" \t "), "");
  EXPECT_EQ(TextRules::Trim("A B"), "A B");
}

}  // namespace
