/*
 * Checks the rich text parser on plain strings, with no canvas or font involved. Markup goes into
 * RichText::Parse together with a base style, and the resulting runs are compared field by field
 * with a table of expected runs. The table fixes how bad input is treated: unknown or malformed
 * tags stay in the text, stray closing tags vanish, and an unclosed tag lasts to the end. Two
 * further tests cover PlainText and ParseColor.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ostream>

using namespace eng;

namespace {

constexpr Color WHITE = Color::white();
constexpr Color RED = Color::red();

// The defaults repeat the base style that the test hands to Parse, so a row names only what
// differs from white, size 32, upright and regular. Changing one side means changing the other.
struct Expected {
  Expected() = default;
  // Left implicit so that a braced row such as {"b", RED} converts to a run.
  Expected(const char* t, Color c = WHITE, float s = 32.0f, bool b = false, bool i = false)  // NOLINT: table rows
      : text(t), color(c), size(s), bold(b), italic(i) {}

  std::string text;
  Color color = WHITE;
  float size = 32.0f;
  bool bold = false;
  bool italic = false;
  bool sprite = false;
  std::string asset;
  std::string spriteName;
  int spriteIndex = -1;
};

// A sprite run has empty text and is identified either by index, with an empty name, or by name,
// with index -1.
Expected Sprite(std::string asset, std::string name, int index) {
  Expected e;
  e.sprite = true;
  e.asset = std::move(asset);
  e.spriteName = std::move(name);
  e.spriteIndex = index;
  return e;
}

struct ParseCase {
  const char* name;
  std::string input;
  std::vector<Expected> runs;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(RichTextParse, GivesTheRuns) {
  const ParseCase& c = GetParam();
  const auto runs = RichText::Parse(c.input, RichText::Style{WHITE, 32.0f});
  // A fatal check, because the loop uses the same index for both lists and would read past the end
  // of the shorter one.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
  for (size_t i = 0; i < runs.size(); ++i) {
    const TextRun& r = runs[i];
    const Expected& e = c.runs[i];
    SCOPED_TRACE("run " + std::to_string(i) + " of " + c.input);
    EXPECT_EQ(r.text, e.text);
    EXPECT_NEAR(r.color.r, e.color.r, 1e-3f);
    EXPECT_NEAR(r.color.g, e.color.g, 1e-3f);
    EXPECT_NEAR(r.color.b, e.color.b, 1e-3f);
    EXPECT_NEAR(r.color.a, e.color.a, 1e-3f);
    EXPECT_FLOAT_EQ(r.size, e.size);
    EXPECT_EQ(r.bold, e.bold);
    EXPECT_EQ(r.italic, e.italic);
    EXPECT_EQ(r.isSprite, e.sprite);
    EXPECT_EQ(r.spriteAsset, e.asset);
    EXPECT_EQ(r.spriteName, e.spriteName);
    EXPECT_EQ(r.spriteIndex, e.spriteIndex);
  }
}

// Relative sizes build on the enclosing size: 50% of 32 is 16, and the +8 nested inside it gives
// 24, not 40. A rejected or dropped tag does not split its surroundings, so "a<foo>b" and "xy" are
// single runs. A sprite inside a colour tag takes that colour.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "plain text", {{"plain text"}}},
        ParseCase{"HexColour", "a<color=#FF0000>b</color>c", {{"a"}, {"b", RED}, {"c"}}},
        ParseCase{"HexColourWithAlpha", "<color=#00FF0080>x</color>", {{"x", Color::FromBytes(0, 255, 0, 128)}}},
        ParseCase{"NamedColour", "<color=red>r</color><color=\"Yellow\">y", {{"r", RED}, {"y", Color::FromBytes(255, 255, 0)}}},
        ParseCase{"Size", "<size=20>s</size>t", {{"s", WHITE, 20}, {"t"}}},
        ParseCase{"RelativeSizes", "<size=50%>h<size=+8>p", {{"h", WHITE, 16}, {"p", WHITE, 24}}},
        ParseCase{"Nested",
                  "<b>bo<i>th</i></b><color=red><size=10>x</size>y</color>",
                  {{"bo", WHITE, 32, true}, {"th", WHITE, 32, true, true}, {"x", RED, 10}, {"y", RED}}},
        ParseCase{"UnknownTagStaysText", "a<foo>b", {{"a<foo>b"}}},
        ParseCase{"BadColourStaysText", "<color=#12>z", {{"<color=#12>z"}}},
        ParseCase{"BadSizeStaysText", "<size=big>z", {{"<size=big>z"}}},
        ParseCase{"UnclosedTagLastsToTheEnd", "<color=red>abc", {{"abc", RED}}},
        ParseCase{"LoneAngleBrackets", "1 < 2 and a<b", {{"1 < 2 and a<b"}}},
        ParseCase{"StrayClosingTagDropped", "x</color>y</b>", {{"xy"}}},
        ParseCase{"SpriteByIndex", "hp<sprite=3>!", {{"hp"}, Sprite("", "", 3), {"!"}}},
        ParseCase{"SpriteByName", "<sprite name=\"coin\">", {Sprite("", "coin", -1)}},
        ParseCase{"SpriteOfAssetByIndex", "<sprite=\"NumFont\" index=7>", {Sprite("NumFont", "", 7)}},
        ParseCase{"SpriteOfAssetByName",
                  "<color=red>1<sprite=\"NumFont\" name=\"day_EN_US\"></color>",
                  {{"1", RED}, [] { auto e = Sprite("NumFont", "day_EN_US", -1); e.color = RED; return e; }()}},
        ParseCase{"SpriteWithoutPictureStaysText", "<sprite>", {{"<sprite>"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, PlainTextDropsTagsAndSprites) {
  // The sprite contributes no character, while the space between the two tagged words survives.
  EXPECT_EQ(RichText::PlainText("<color=red>Hi</color> <b>there</b><sprite=1><size=5>!</size>"), "Hi there!");
  EXPECT_EQ(RichText::PlainText("keep <unknown> and 3 < 4"), "keep <unknown> and 3 < 4");
}

TEST(RichTextTest, ColourNamesAndHexAreCaseBlind) {
  // ParseColor returns an optional; comparing it with a colour also fails when it is empty.
  EXPECT_EQ(RichText::ParseColor("RED"), Color::red());
  EXPECT_EQ(RichText::ParseColor("#ff8000"), Color::FromBytes(255, 128, 0));
  // G is not a hexadecimal digit, so the result is empty instead of a partly read colour.
  EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
  EXPECT_FALSE(RichText::ParseColor("mauve").has_value());
}
