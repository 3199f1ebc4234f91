/*
 * Checks how a Text component breaks its string into lines and pieces, and which font, size,
 * colour or sprite they get. The tests build labels through MakeText, change them with setters and
 * read the outcome from layout(), runs() or the preferred size. Results must follow setters called
 * after the text was set, so one label can be read several times under different settings. Text
 * widths are measured with the component itself instead of being written as constants, which keeps
 * the tests independent of exact glyph sizes.
 */
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UIFonts.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <numeric>
#include <sstream>

#include <ostream>

using namespace eng;

namespace {

class TextTest : public UiTest {
 protected:
  // Size is in canvas units; the default width of 1000 keeps short samples on one line. A call
  // makes a canvas of its own, so a test can hold two labels without one affecting the other's
  // rectangle.
  Text* MakeText(const std::string& content, Vector2 size = {1000, 200}, int fontSize = 32) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeElement("Label", canvas, {0, 0}, size);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
  }

  // Stream extraction splits at white space and yields no empty words, so a sentence and its
  // wrapped lines compare equal even though the spaces at the breaks are gone.
  static std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
};

struct SpacingCase {
  const char* name;
  std::string text;
  float characterSpacing;
  float wordSpacing;
  float extraWidth;  // canvas units at font size 32
  float tolerance;   // characters measured one by one lose their kerning
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class TextSpacing : public TextTest, public ::testing::WithParamInterface<SpacingCase> {};

}  // namespace

TEST_P(TextSpacing, ChangesTheMeasuredWidth) {
  const SpacingCase& c = GetParam();
  Text* text = MakeText(c.text);
  // The unspaced width is the baseline: only the difference is checked, so glyph widths cancel
  // out.
  const float plain = text->preferredWidth();
  // A zero width would mean nothing was measured, and the differences below would say little.
  ASSERT_GT(plain, 0.0f);
  text->SetCharacterSpacing(c.characterSpacing);
  text->SetWordSpacing(c.wordSpacing);
  EXPECT_NEAR(text->preferredWidth() - plain, c.extraWidth, c.tolerance);
  // The laid-out width has to grow by the same amount as the preferred one; nothing wraps at 1000
  // units.
  EXPECT_NEAR(text->layout().width - plain, c.extraWidth, c.tolerance);
}

// Character spacing counts spaces and the last character too: "hello world" has 11 characters, so
// 11 x 3.2 = 35.2. Word spacing is added per space, so "a b c" gains 2 x 16 = 32. Both add up: "ab
// cd" gains 5 x 3.2 + 16 = 32.
INSTANTIATE_TEST_SUITE_P(
    Table, TextSpacing,
    ::testing::Values(
        // Hundredths of the font size: 50 -> 16 units per space, 10 -> 3.2 units per character.
        SpacingCase{"WordSpacingPerSpace", "hello world", 0, 50, 16, 0.01f},
        SpacingCase{"WordSpacingTwoSpaces", "a b c", 0, 50, 32, 0.01f},
        SpacingCase{"CharacterSpacing", "hello world", 10, 0, 11 * 3.2f, 3.0f},
        SpacingCase{"NegativeCharacterSpacing", "hello", -10, 0, -5 * 3.2f, 3.0f},
        SpacingCase{"Both", "ab cd", 10, 50, 5 * 3.2f + 16, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, LongTextWrapsAtWordsWithinTheWidth) {
  const std::string sentence = "the quick brown fox jumps over the lazy dog again and again";
  Text* text = MakeText(sentence, {260, 400});
  const auto& layout = text->layout();
  // Makes sure there are enough lines for the loops below to compare neighbours.
  ASSERT_GT(layout.lines.size(), 2u);
  std::vector<std::string> words;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 260.0f + 0.01f) << line.text;
    EXPECT_FALSE(line.text.empty());
    // The space at which a line was broken must not reappear at the start of the next one.
    EXPECT_NE(line.text.front(), ' ') << line.text;
    for (auto& w : Words(line.text)) words.push_back(w);
  }
  EXPECT_EQ(words, Words(sentence));  // no word was cut
  // Greedy: the first word of each line would not have fitted on the line before.
  Text* probe = MakeText("");
  // Without wrapping the probe measures its string as one line. It is a second label because
  // changing the first would replace the lines still being read through layout.
  probe->SetHorizontalOverflow(Text::Overflow::Overflow);
  for (size_t i = 1; i < layout.lines.size(); ++i) {
    probe->SetText(layout.lines[i - 1].text + " " + Words(layout.lines[i].text).front());
    EXPECT_GT(probe->preferredWidth(), 260.0f) << probe->text();
  }
  // Lines stack downwards.
  for (size_t i = 1; i < layout.lines.size(); ++i) EXPECT_GT(layout.lines[i].y, layout.lines[i - 1].y);
  // The bottom of the last line equals the text height only while the lines start at the top of
  // the rectangle; a middle alignment would shift their y.
  EXPECT_NEAR(text->preferredHeight(), layout.lines.back().y + layout.lines.back().height, 1e-3f);
}

TEST_F(TextTest, WordLongerThanTheWidthBreaksBetweenCharacters) {
  Text* text = MakeText("Incomprehensibilities", {100, 400});
  const auto& layout = text->layout();
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 100.01f) << line.text;
    joined += line.text;
  }
  // The pieces join to the same word, so breaking neither drops a character nor inserts a hyphen.
  EXPECT_EQ(joined, "Incomprehensibilities");
}

TEST_F(TextTest, OverflowAndNewlines) {
  Text* text = MakeText("one two three four five six", {60, 400});
  text->SetHorizontalOverflow(Text::Overflow::Overflow);
  // With overflow the 60 unit width no longer breaks lines; only newlines do.
  EXPECT_EQ(text->lineCount(), 1);
  text->SetText("one\ntwo\n\nthree");
  // Three newlines make four lines, the third of them empty.
  ASSERT_EQ(text->lineCount(), 4);
  EXPECT_EQ(text->layout().lines[2].text, "");
  // The empty line keeps a height, so a blank line still pushes the following text down.
  EXPECT_GT(text->layout().lines[2].height, 0.0f);
}

TEST_F(TextTest, ChineseTextUsesTheCjkFontAndBreaksAtAnyCharacter) {
  UIFonts::SetLanguage("ZH_CN");
  // There is no space to break at. A full-width character at size 32 takes about 32 units, so
  // about two fit into 70 and ten characters need more than two lines.
  Text* text = MakeText("你好世界你好世界你好", {70, 400});
  const auto& layout = text->layout();
  ASSERT_FALSE(layout.pieces.empty());
  for (const auto& piece : layout.pieces) EXPECT_EQ(piece.fontFile, Font::CjkFallbackPath().string());
  ASSERT_GT(layout.lines.size(), 2u);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 70.01f);
    joined += line.text;
  }
  EXPECT_EQ(joined, "你好世界你好世界你好");
}

TEST_F(TextTest, LatinLanguageUsesItsFontWithCjkCharactersFallingBack) {
  Text* text = MakeText("Hi 你");
  const auto& pieces = text->layout().pieces;
  ASSERT_EQ(pieces.size(), 2u);
  // The space before the Chinese character is not part of the first piece.
  EXPECT_EQ(pieces[0].text, "Hi");
  EXPECT_EQ(pieces[0].fontFile, Font::DefaultPath().string());
  EXPECT_EQ(pieces[1].fontFile, Font::CjkFallbackPath().string());
  // Switching the language lays the same text out again in the new font.
  UIFonts::SetLanguage("ZH_CN");
  EXPECT_EQ(text->layout().pieces[0].fontFile, Font::CjkFallbackPath().string());
}

TEST_F(TextTest, StylesPickTheirFontFiles) {
  Text* text = MakeText("<b>B</b><i>I</i>R");
  const auto& pieces = text->layout().pieces;
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NE(pieces[0].fontFile.find("Bold"), std::string::npos);
  // Italic is served by the font's oblique file, hence the different word.
  EXPECT_NE(pieces[1].fontFile.find("Oblique"), std::string::npos);
  EXPECT_EQ(pieces[2].fontFile, Font::DefaultPath().string());
  // The CJK family has no bold file: bold is drawn twice instead.
  UIFonts::SetLanguage("ZH_CN");
  EXPECT_TRUE(text->layout().pieces[0].fauxBold);
}

TEST_F(TextTest, RunsUseTheTextColourAndSizeAsBase) {
  Text* text = MakeText("a<color=red>b</color><size=10>c</size>", {1000, 200}, 24);
  // Set after the text on purpose: the untagged run must take the current colour, while the tagged
  // one keeps its red.
  text->SetColor(Color::blue());
  const auto& runs = text->runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, Color::blue());
  EXPECT_EQ(runs[1].color, Color::red());
  EXPECT_FLOAT_EQ(runs[2].size, 10.0f);
  EXPECT_FLOAT_EQ(runs[0].size, 24.0f);
  EXPECT_EQ(text->plainText(), "abc");
  text->SetRichText(false);
  // With rich text off the tags are ordinary characters and are shown as written.
  EXPECT_EQ(text->plainText(), "a<color=red>b</color><size=10>c</size>");
}

TEST_F(TextTest, InlineSpritesTakeTheirAssetPictureAtTheFontSize) {
  auto numbers = std::make_shared<TextSpriteAsset>("NumFont");
  // The order of adding gives the index and the first argument the name, so the tags below can
  // reach a picture either way.
  numbers->Add("0", Sprite::Create(Texture::Solid(20, 10, Color::red())));
  numbers->Add("day_EN_US", Sprite::Create(Texture::Solid(10, 10, Color::green())));
  ui().AddSpriteAsset(numbers);
  Text* text = MakeText("<sprite=\"NumFont\" index=0><sprite=\"NumFont\" name=\"day_EN_US\"><sprite=\"NumFont\" name=\"none\">");
  const auto& pieces = text->layout().pieces;
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(pieces[0].isSprite);
  EXPECT_EQ(pieces[0].sprite, numbers->Get(0));
  // The 20 x 10 picture is scaled by 3.2 to the font size of 32, which makes it 64 wide.
  EXPECT_FLOAT_EQ(pieces[0].width, 64.0f);  // 32 high, twice as wide as high
  EXPECT_FLOAT_EQ(pieces[0].height, 32.0f);
  EXPECT_EQ(pieces[1].sprite, numbers->Find("day_EN_US"));
  EXPECT_FLOAT_EQ(pieces[1].x, 64.0f);
  // An unknown name gives no sprite, yet the piece still takes a square of 32 units in the line.
  EXPECT_EQ(pieces[2].sprite, nullptr);  // drawn as a box
  EXPECT_FLOAT_EQ(text->preferredWidth(), 64.0f + 32.0f + 32.0f);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  Text* text = MakeText("wide line\nx", {400, 200});
  // The widths and the height are copied before the alignment changes, so the expected positions
  // come from the text's own measurements.
  const float wide = text->layout().lines[0].width;
  const float narrow = text->layout().lines[1].width;
  const float height = text->preferredHeight();
  text->SetAlignment(TextAnchor::MiddleRight);
  const auto& layout = text->layout();
  EXPECT_NEAR(layout.pieces.front().x, 400.0f - wide, 1e-3f);
  // The last piece can stand for the whole second line because that line holds a single word.
  EXPECT_NEAR(layout.pieces.back().x, 400.0f - narrow, 1e-3f);
  // The block of lines is centred as a whole: with a height of 80 the first line would start at
  // (200 - 80) / 2 = 60.
  EXPECT_NEAR(layout.lines[0].y, (200.0f - height) / 2.0f, 1e-3f);
}
