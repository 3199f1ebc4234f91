/*
 * Checks a two-state button that shows its state by swapping pictures. The fixture builds the
 * widgets and runs one frame, so that the tests start from the initial state already drawn. They
 * then change the state by click or by code, and compare the toggle's type with the sprite name on
 * the image.
 */
#include "game/framework/QFToggleBtn.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/framework/WidgetTest.h"

#include <string>

namespace {

using TYPE = QFToggleBtn::TYPE;

class QFToggleBtnTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    mRoot = Build("ToggleBtns");
    ASSERT_NE(mRoot, nullptr);
    Frame();
  }

  QFToggleBtn* Btn(const std::string& name) const { return Find<QFToggleBtn>(mRoot, name); }
  eng::Button* Button(const std::string& name) const { return Find<eng::Button>(mRoot, name); }
  std::string Shown(const std::string& name) const { return Find<eng::Image>(mRoot, name)->spriteName(); }

  eng::GameObject* mRoot = nullptr;
};

TEST_F(QFToggleBtnTest, TypesKeepTheirNumbers) {
  // Pins the numeric values, so that reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(TYPE::ON), 0);
  EXPECT_EQ(static_cast<int>(TYPE::OFF), 1);
}

TEST_F(QFToggleBtnTest, ClicksOnAnAutoToggleFlipBetweenThePictures) {
  EXPECT_EQ(Btn("Sound")->toggleType(), TYPE::ON);
  EXPECT_EQ(Shown("Sound"), "Img/Settings/SoundOn");
  // The pictures are the feedback: no press tint.
  EXPECT_EQ(Button("Sound")->transition(), eng::Selectable::Transition::None);

  // Two clicks make a full round, ON to OFF to ON, with the picture checked at both stops.
  ASSERT_TRUE(Button("Sound")->SimulateClick());
  EXPECT_EQ(Btn("Sound")->toggleType(), TYPE::OFF);
  EXPECT_EQ(Shown("Sound"), "Img/Settings/SoundOff");

  ASSERT_TRUE(Button("Sound")->SimulateClick());
  EXPECT_EQ(Btn("Sound")->toggleType(), TYPE::ON);
  EXPECT_EQ(Shown("Sound"), "Img/Settings/SoundOn");
}

TEST_F(QFToggleBtnTest, WithoutAutoToggleOnlyCodeChangesTheState) {
  EXPECT_EQ(Btn("Music")->toggleType(), TYPE::OFF);
  EXPECT_EQ(Shown("Music"), "Img/Settings/MusicOff");
  EXPECT_EQ(Button("Music")->transition(), eng::Selectable::Transition::None);

  // Tries both ways in, a click through the engine button and a direct call of the handler;
  // neither may move the state from OFF.
  Button("Music")->SimulateClick();
  Btn("Music")->OnClickBtn();
  EXPECT_EQ(Btn("Music")->toggleType(), TYPE::OFF);

  // Redrawn at once, not at the next frame.
  Btn("Music")->SetToggleType(TYPE::ON);
  EXPECT_EQ(Btn("Music")->toggleType(), TYPE::ON);
  EXPECT_EQ(Shown("Music"), "Img/Settings/MusicOn");
}

TEST_F(QFToggleBtnTest, AClickAfterTheButtonOutlivesItsToggleDoesNothing) {
  eng::Button* button = Button("Sound");
  // Removes the toggle component at once but leaves the button and image. The click is still
  // accepted, and must not reach the destroyed toggle; the picture therefore stays as it was.
  eng::DestroyImmediate(Btn("Sound"));
  EXPECT_TRUE(button->SimulateClick());
  EXPECT_EQ(Shown("Sound"), "Img/Settings/SoundOn");
}

}  // namespace
