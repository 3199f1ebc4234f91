/*
 * Checks how a text field, its label and the localisation table stay in step. The fixture fills
 * the table first and then builds the widget tree, because the field reads the table when it
 * starts, during the first Frame(). From there the tests change the table, the field or the label,
 * and compare the field's own text with what the label shows.
 */
#include "game/framework/QFTextField.h"

#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/framework/WidgetTest.h"

#include <string>
#include <vector>

namespace {

class QFTextFieldTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    QuillframeFacade::I18N().SetTextDic({{"Button_Retry", "Retry"}}, "EN_US");
    mRoot = Build("TextFields");
    ASSERT_NE(mRoot, nullptr);
  }

  QFTextField* Field(const std::string& name) const { return Find<QFTextField>(mRoot, name); }
  eng::Text* Label(const std::string& name) const { return Find<eng::Text>(mRoot, name); }

  eng::GameObject* mRoot = nullptr;
};

TEST_F(QFTextFieldTest, StartTakesTheTableTextOnlyWithI18NAndAKey) {
  Frame();
  struct Case {
    const char* field;
    const char* shown;
  };
  const std::vector<Case> cases{
      {"Plain", "Hello"},
      {"Localised", "Retry"},
      {"NoKey", "Hello"},      // isUseI18N but no key: the label's text stays
      {"KeyUnused", "Hello"},  // a key without isUseI18N is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Label and field are both checked, since the field keeps its own copy of the text that could
    // drift from the label's.
    EXPECT_EQ(Label(c.field)->text(), c.shown);
    EXPECT_EQ(Field(c.field)->text(), c.shown);
  }
}

TEST_F(QFTextFieldTest, SettingTheTextItHoldsLeavesTheLabelAlone) {
  Frame();
  QFTextField* field = Field("Plain");
  eng::Text* label = Label("Plain");

  field->SetText("World");
  EXPECT_EQ(label->text(), "World");
  EXPECT_EQ(field->text(), "World");

  label->SetText("changed by someone else");
  // The field still holds "World", so this call is dropped before it reaches the label. Only a
  // different text, such as "Again" below, overwrites the outside change.
  field->SetText("World");
  EXPECT_EQ(label->text(), "changed by someone else");

  field->SetText("Again");
  EXPECT_EQ(label->text(), "Again");
}

TEST_F(QFTextFieldTest, RefreshFollowsTheCurrentTable) {
  Frame();
  QuillframeFacade::I18N().SetTextDic({{"Button_Retry", "Try again"}}, "EN_US");
  // Looks up Button_Retry again, so the label goes from "Retry" to "Try again".
  Field("Localised")->Refresh();
  EXPECT_EQ(Label("Localised")->text(), "Try again");

  // Without the key, Refresh reads the label back in.
  Label("Plain")->SetText("Typed");
  Field("Plain")->Refresh();
  EXPECT_EQ(Field("Plain")->text(), "Typed");
}

}  // namespace
