/*
 * Checks that a toggle's check mark changes colour with the value, grey for off and green for on,
 * and does not disappear when off. Both engine transitions must be None, so that they do not act
 * on the same graphic.
 */
#include "game/framework/QFToggleColorSwap.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/game/framework/WidgetTest.h"

namespace {

class QFToggleColorSwapTest : public WidgetTest {};

TEST_F(QFToggleColorSwapTest, TheCheckMarkTakesTheColourOfTheValueAndStaysVisible) {
  eng::GameObject* root = Build("ToggleSwaps");
  ASSERT_NE(root, nullptr);
  auto* toggle = Find<eng::Toggle>(root, "Vibrate");
  auto* check = Find<eng::Image>(root, "Vibrate/Check");
  const eng::Color grey = eng::Color::FromBytes(128, 128, 128);

  EXPECT_EQ(toggle->transition(), eng::Selectable::Transition::None);
  EXPECT_EQ(toggle->toggleTransition(), eng::Toggle::ToggleTransition::None);
  EXPECT_EQ(check->color(), grey);
  // Off, yet shown in its off colour: the fade no longer hides it.
  EXPECT_EQ(check->tintColor().a, 1.0f);

  // Color and tint are read separately: the first carries the swapped colour, the second the alpha
  // that decides visibility.
  ASSERT_TRUE(toggle->SimulateClick());
  EXPECT_EQ(check->color(), eng::Color::green());
  EXPECT_EQ(check->tintColor().a, 1.0f);
  ASSERT_TRUE(toggle->SimulateClick());
  EXPECT_EQ(check->color(), grey);
}

}  // namespace
