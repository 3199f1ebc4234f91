/*
 * Checks that a toggle shows one of two child images according to its value. ExpectShows compares
 * the toggle's value, the active child and the target graphic in one go, and the test repeats it
 * after a click and after a change by code.
 */
#include "game/framework/QFToggleChildSwap.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/game/framework/WidgetTest.h"

namespace {

class QFToggleChildSwapTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    mRoot = Build("ToggleSwaps");
    ASSERT_NE(mRoot, nullptr);
    mToggle = Find<eng::Toggle>(mRoot, "Music");
    mNormal = Find<eng::Image>(mRoot, "Music/Normal");
    mOn = Find<eng::Image>(mRoot, "Music/On");
  }

  void ExpectShows(bool isOn) const {
    EXPECT_EQ(mToggle->isOn(), isOn);
    EXPECT_EQ(mOn->gameObject().activeSelf(), isOn);
    EXPECT_EQ(mNormal->gameObject().activeSelf(), !isOn);
    // The cast gives both arms of the conditional a common pointer type.
    EXPECT_EQ(mToggle->targetGraphic(), isOn ? static_cast<eng::Graphic*>(mOn) : mNormal);
  }

  eng::GameObject* mRoot = nullptr;
  eng::Toggle* mToggle = nullptr;
  eng::Image* mNormal = nullptr;
  eng::Image* mOn = nullptr;
};

TEST_F(QFToggleChildSwapTest, TheChildShownFollowsTheToggleFromTheStart) {
  ASSERT_NE(mToggle, nullptr);
  EXPECT_EQ(mToggle->transition(), eng::Selectable::Transition::None);
  EXPECT_EQ(mToggle->toggleTransition(), eng::Toggle::ToggleTransition::None);
  // No Frame() has run yet, so the right child must already be showing once the tree is built.
  ExpectShows(false);

  ASSERT_TRUE(mToggle->SimulateClick());
  ExpectShows(true);
  mToggle->SetIsOn(false);
  ExpectShows(false);
  // A change without notification is not seen.
  mToggle->SetIsOnWithoutNotify(true);
  // ExpectShows cannot be used here: the toggle is now on while the "On" child is still hidden.
  EXPECT_FALSE(mOn->gameObject().activeSelf());
}

}  // namespace
