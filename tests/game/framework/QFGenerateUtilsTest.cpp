#include "game/framework/QFGenerateUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  std::string text;
  std::string escaped;
};

class QFGenerateUtilsTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(QFGenerateUtilsTest, EscapesEveryCodeUnitAndBack) {
  EXPECT_EQ(QFGenerateUtils::String2Unicode(GetParam().text), GetParam().escaped);
  EXPECT_EQ(QFGenerateUtils::Unicode2String(GetParam().escaped), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, QFGenerateUtilsTest,
                         ::testing::Values(EscapeCase{"", ""}, EscapeCase{"abc", "\\u0061\\u0062\\u0063"},
                                           EscapeCase{"\xE4\xB8\xAD", "\\u4e2d"},  // U+4E2D
                                           EscapeCase{"A\xC3\xA9", "\\u0041\\u00e9"},
                                           // U+1F600 is a surrogate pair
                                           EscapeCase{"\xF0\x9F\x98\x80", "\\ud83d\\ude00"}));

TEST(QFGenerateUtilsDecodeTest, ReplacesOnlyWellFormedEscapesInEitherCase) {
  struct Case {
    std::string input;
    std::string output;
  };
  // Anything that is not a backslash, u or U and four hex digits is copied through unchanged. With
  // two backslashes before u0041 the first one stays as text and the second starts the escape,
  // which gives a backslash and A.
  for (const Case& c : {Case{"\\u4E2D", "\xE4\xB8\xAD"}, Case{"\\U4e2d", "\xE4\xB8\xAD"},
                        Case{"x\\u0041y", "xAy"}, Case{"\\u12g4", "\\u12g4"}, Case{"\\u004", "\\u004"},
                        Case{"\\\\u0041", "\\A"}, Case{"plain text", "plain text"},
                        Case{"\\ud83d!", "\xEF\xBF\xBD!"},  // a lone surrogate cannot be UTF-8
                        Case{"\\ude00", "\xEF\xBF\xBD"}}) {
    EXPECT_EQ(QFGenerateUtils::Unicode2String(c.input), c.output) << c.input;
  }
}

TEST(QFGenerateUtilsDecodeTest, InvalidUtf8CountsAsReplacementCharacter) {
  // The byte FF cannot occur in UTF-8, so it is encoded as U+FFFD instead of being dropped or
  // raising an error.
  EXPECT_EQ(QFGenerateUtils::String2Unicode("a\xFF"), "\\u0061\\ufffd");
}

}  // namespace
