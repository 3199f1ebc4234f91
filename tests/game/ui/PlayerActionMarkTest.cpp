// The markers of the player's target: the enemy mark follows the attack
// target, the item mark sits over a search or, for one scaled second, over a
// tapped floor spot.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/BDConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/npcbar/PlayerActionMark.h"
#include "tests/game/ui/TalkUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// The fixture builds a PlayerActionMark with two bare objects as its marks and drives it through
// notifications alone. The tests then read the active flags and positions of the two objects.
class PlayerActionMarkTest : public TalkUiTest {
 protected:
  // Both marks are assigned before the first frame is stepped, so the component has them by the
  // time the frame loop reaches it.
  void SetUp() override {
    TalkUiTest::SetUp();
    eng::GameObject* root = eng::GameObject::Create("PlayerActionMark");
    mMarks = root->AddComponent<PlayerActionMark>();
    mMarks->enemyMark = eng::GameObject::Create("EnemyMark", &root->transform());
    mMarks->itemMark = eng::GameObject::Create("ItemMark", &root->transform());
    zs::test::StepFrames(1);
  }
  bool EnemyShown() const { return mMarks->enemyMark->activeSelf(); }
  bool ItemShown() const { return mMarks->itemMark->activeSelf(); }
  // The two anchors sit at different heights, so the y of a mark tells which one it was placed on:
  // 2 for actionMarkPH, 1 for IconMark.
  static eng::GameObject* Target(const char* name, float x) {
    eng::GameObject* target = eng::GameObject::Create(name);
    target->transform().SetPosition({x, 0.0f, 0.0f});
    eng::GameObject* anchor = eng::GameObject::Create("actionMarkPH", &target->transform());
    anchor->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    eng::GameObject* icon = eng::GameObject::Create("IconMark", &target->transform());
    icon->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    return target;
  }
  static void Send(const char* name) { QuillframeFacade::NOTIFY().Broadcast(name); }
  static void Send(const char* name, eng::GameObject* target) { QuillframeFacade::NOTIFY().Broadcast(name, target); }
  static void TapFloor(float x, float y) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_FLOOR, eng::Vector2{x, y});
  }

  PlayerActionMark* mMarks = nullptr;
};

TEST_F(PlayerActionMarkTest, NothingShowsBeforeACommand) {
  zs::test::StepFrames(2);
  EXPECT_FALSE(EnemyShown());
  EXPECT_FALSE(ItemShown());
}

TEST_F(PlayerActionMarkTest, TheEnemyMarkFollowsTheTargetUntilItIsGone) {
  eng::GameObject* zombie = Target("Zombie", 3.0f);
  Send(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, zombie);
  zs::test::StepFrames(1);
  ASSERT_TRUE(EnemyShown());
  EXPECT_FALSE(ItemShown());
  // The target moves after the command was sent, so a mark placed just once would stay at x 3. The
  // expected x of 5 comes from the new position and the y of 2 from the anchor's local offset.
  zombie->transform().SetPosition({5.0f, 0.0f, 0.0f});
  zs::test::StepFrames(1);
  EXPECT_FLOAT_EQ(mMarks->enemyMark->transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(mMarks->enemyMark->transform().position().y, 2.0f);
  eng::Destroy(zombie);
  zs::test::StepFrames(2);
  EXPECT_FALSE(EnemyShown());
}

TEST_F(PlayerActionMarkTest, ASearchMarksTheObjectUntilItsQuitEvent) {
  eng::GameObject* chest = Target("Chest", -2.0f);
  Send(NotifyConfig::PLAYER_ENTER_SEARCH_COMMAND, chest);
  // Several frames pass without a further event, and the mark must still be there: a search ends
  // by its quit event, which carries no target.
  zs::test::StepFrames(5);
  ASSERT_TRUE(ItemShown());
  EXPECT_FLOAT_EQ(mMarks->itemMark->transform().position().y, 1.0f) << "over its IconMark";
  Send(BDConfig::Name(BDConfig::EVENT::SEARCH_COMMAND_QUIT));
  zs::test::StepFrames(1);
  EXPECT_FALSE(ItemShown());
}

TEST_F(PlayerActionMarkTest, AFloorTapDuringAnAttackShowsForOneSecondThenNothing) {
  eng::GameObject* zombie = Target("Zombie", 3.0f);
  Send(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, zombie);
  zs::test::StepFrames(1);
  // The tap comes while the attack mark is up, so the one event has to show the item mark and hide
  // the enemy mark.
  TapFloor(1.5f, 0.25f);
  zs::test::StepFrames(1);
  EXPECT_TRUE(ItemShown());
  EXPECT_FALSE(EnemyShown());
  EXPECT_FLOAT_EQ(mMarks->itemMark->transform().position().x, 1.5f);
  // 70 steps of 1/60 second make about 1.17 seconds, just past the one second that the floor mark
  // lasts.
  zs::test::StepFrames(70, 1.0 / 60.0);
  EXPECT_FALSE(ItemShown());
  EXPECT_FALSE(EnemyShown()) << "the attack goes on, but the floor mark replaced its marker";
}

TEST_F(PlayerActionMarkTest, AFloorMarkWaitsForGameTimeWhileTheGameIsPaused) {
  TapFloor(0.0f, 0.0f);
  QFTimeScale::instance().Pause();
  zs::test::StepFrames(120, 1.0 / 60.0);
  // A plain EXPECT lets the test run on to Resume even when the mark is gone, so the shared time
  // scale is not left paused for later tests.
  EXPECT_TRUE(ItemShown()) << "two real seconds, no game time";
  QFTimeScale::instance().Resume();
  // The paused frames must not count towards the mark's second, so it takes another 1.17 seconds
  // of running game time before the mark has to be gone.
  zs::test::StepFrames(70, 1.0 / 60.0);
  EXPECT_FALSE(ItemShown());
}

}  // namespace
}  // namespace ui_test
