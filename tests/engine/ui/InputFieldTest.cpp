/*
 * Checks how an input field filters, reports and finishes text entry. The fixture builds a field
 * with a label and a placeholder and records its change and end-edit events in two lists. Most
 * text reaches the field through direct calls, while the focus tests play pointer and key scripts
 * and need frames to run before the result can be read.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <ostream>

using namespace eng;

namespace {

class InputFieldTest : public UiTest {
 protected:
  // A field at the screen's centre (x 540..740, y 335..385) with a label and a placeholder.
  InputField* MakeField() {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeElement("Name", canvas, {0, 0}, {200, 50});
    rect->gameObject().AddComponent<Image>();
    auto* field = rect->gameObject().AddComponent<InputField>();
    mLabel = MakeElement("Text", rect, {0, 0}, {180, 40})->gameObject().AddComponent<Text>();
    mPlaceholder = MakeElement("Placeholder", rect, {0, 0}, {180, 40})->gameObject().AddComponent<Text>();
    mPlaceholder->SetText("Your name");
    field->SetTextComponent(mLabel);
    field->SetPlaceholder(mPlaceholder);
    // Both listeners write into the fixture, so a test can check the number and order of events as
    // well as the final text.
    field->onValueChanged.AddListener([this](const std::string& t) { mChanges.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { mEnded.push_back(t); });
    return field;
  }

  Text* mLabel = nullptr;
  Text* mPlaceholder = nullptr;
  std::vector<std::string> mChanges;
  std::vector<std::string> mEnded;
};

struct TypingCase {
  const char* name;
  int limit;
  InputField::ContentType type;
  std::vector<std::string> typed;
  std::string text;
  int changes;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class InputFieldTyping : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

}  // namespace

TEST_P(InputFieldTyping, KeepsWhatTheLimitAndContentTypeAllow) {
  const TypingCase& c = GetParam();
  InputField* field = MakeField();
  field->SetCharacterLimit(c.limit);
  field->SetContentType(c.type);
  // Typing through this call needs no focus; the field has not been clicked or activated here.
  for (const auto& t : c.typed) field->Type(t);
  EXPECT_EQ(field->text(), c.text);
  EXPECT_EQ(static_cast<int>(mChanges.size()), c.changes);
  EXPECT_EQ(mLabel->text(), c.text);
}

using CT = InputField::ContentType;
// A limit of 0 means no limit. The limit counts characters: the Chinese text has four, at three
// bytes each in UTF-8, and 3 keeps three of them. The minus sign takes up a place too, so "-12345"
// becomes "-12". The last number counts change events: "ab" and "cd" each alter the text, but "e"
// meets a full field and reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, InputFieldTyping,
    ::testing::Values(TypingCase{"NoLimit", 0, CT::Standard, {"hello", " world"}, "hello world", 2},
                      TypingCase{"LimitCutsTyping", 5, CT::Standard, {"hello world"}, "hello", 1},
                      TypingCase{"LimitCountsCharactersNotBytes", 3, CT::Standard, {"你好世界"}, "你好世", 1},
                      TypingCase{"FullFieldTakesNoMore", 3, CT::Standard, {"ab", "cd", "e"}, "abc", 2},
                      TypingCase{"IntegerDropsLetters", 0, CT::IntegerNumber, {"12a3"}, "123", 1},
                      TypingCase{"IntegerSignOnlyFirst", 0, CT::IntegerNumber, {"-5", "-", "4-2"}, "-542", 2},
                      TypingCase{"IntegerNothingValid", 0, CT::IntegerNumber, {"abc", ".,"}, "", 0},
                      TypingCase{"IntegerWithLimit", 3, CT::IntegerNumber, {"-12345"}, "-12", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, SettingTheTextOrTheRulesAppliesThemToo) {
  InputField* field = MakeField();
  field->SetText("Player One");
  EXPECT_EQ(field->text(), "Player One");
  // Tightening a rule trims the text already there and reports it as a change: 6 characters leave
  // "Player", and the integer rule then removes every letter.
  field->SetCharacterLimit(6);
  EXPECT_EQ(field->text(), "Player");
  field->SetContentType(CT::IntegerNumber);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(mChanges, (std::vector<std::string>{"Player One", "Player", ""}));
  field->SetTextWithoutNotify("42");
  EXPECT_EQ(field->text(), "42");
  EXPECT_EQ(mChanges.size(), 3u);
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhenEmpty) {
  InputField* field = MakeField();
  EXPECT_TRUE(mPlaceholder->IsVisible());
  field->Type("x");
  // The placeholder follows the text at once; no frame runs between typing and this check.
  EXPECT_FALSE(mPlaceholder->IsVisible());
  EXPECT_TRUE(field->Backspace());
  EXPECT_TRUE(mPlaceholder->IsVisible());
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ClickFocusesKeysEditAndAPressElsewhereEndsTheEdit) {
  InputField* field = MakeField();
  Play("0 tap 640 360");
  Frame(3);
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(ui().focused(), field);
  field->Type("Zed");
  // Script lines start with the frame on which they act, counted from Play. Four frames therefore
  // cover the Backspace on frame 0 and the Return on frame 2.
  Play("0 key Backspace\n2 key Return");
  Frame(4);
  EXPECT_EQ(field->text(), "Ze");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(mEnded, std::vector<std::string>{"Ze"});

  // The second edit changes nothing, yet leaving the field still reports its end, so "Ze" appears
  // twice.
  Play("0 tap 640 360\n3 tap 100 100");
  Frame(6);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(mEnded, (std::vector<std::string>{"Ze", "Ze"}));
  EXPECT_EQ(ui().focused(), nullptr);
}

TEST_F(InputFieldTest, NotInteractableTakesNoTypingOrFocus) {
  InputField* field = MakeField();
  field->SetInteractable(false);
  EXPECT_FALSE(field->Type("abc"));
  Play("0 tap 640 360");
  Frame(3);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "");
  // The single empty entry below comes from this activation and submit. It also shows that the
  // refused tap did not start and end an edit of its own.
  field->SetInteractable(true);
  field->ActivateInputField();
  field->SubmitEdit();
  EXPECT_EQ(mEnded, std::vector<std::string>{""});
}
