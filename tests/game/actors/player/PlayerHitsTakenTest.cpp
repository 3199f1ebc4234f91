/*
 * Sends hits to a spawned player's holder and follows what they cause: lost blood, the blood bar,
 * the flash, the damage number, a possible stagger pushed to the brain, and the call for the
 * player's death. The random source is scripted, so each test decides whether the stagger roll
 * succeeds, or shows that no roll is made. Death takes two steps over the bus: the holder calls
 * for it, and the player is removed when the answer is broadcast.
 */
#include "engine/bt/BehaviorTree.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ActorHitNumEffect.h"
#include "game/actors/player/ActorSpriteFlash.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/support/ScriptedRandom.h"

#include <string>
#include <vector>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;

namespace {

// Outlives the single test, so SetUp sets it back to zero before listening.
int gDeathCalls = 0;
void OnDeathCall() { ++gDeathCalls; }

class PlayerHitsTakenTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    gDeathCalls = 0;
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, &OnDeathCall);
    Floor();
    mPlayer = SpawnPlayer(0, 0.0f);
    Frames(3);
  }
  // Hands the hit straight to the holder, so no enemy or attack animation is needed and the damage
  // is exactly the value given.
  void Hit(int value, bool critical = false) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = value;
    hit->isCriticalHit = critical;
    Holder(mPlayer)->OnReceiveHitInfo(hit);
  }
  ActorBloodBar* Bar() { return Holder(mPlayer)->GetBloodBar(); }
  eng::GameObject* mPlayer = nullptr;
};

TEST_F(PlayerHitsTakenTest, AHitCostsBloodShowsTheBarAndFlashesAndMayStagger) {
  auto& random = zs::test::ScriptedRandom::Install();
  ASSERT_NE(Bar(), nullptr);
  EXPECT_FALSE(Bar()->isShown());
  // The first value that does not stagger; the 10 queued further down is the last that does. The
  // two together pin the limit from both sides.
  random.QueueInt(11);  // no stagger
  Hit(50);
  EXPECT_EQ(player().property.currentBlood, 150);
  EXPECT_TRUE(Bar()->isShown());
  // 150 of 200 blood left.
  EXPECT_FLOAT_EQ(Bar()->fill(), 0.75f);
  EXPECT_TRUE(mPlayer->GetComponent<ActorSpriteFlash>()->isPlaying());
  EXPECT_TRUE(Brain(mPlayer)->commandStack().empty());
  random.QueueInt(10);  // stagger: 11 chances in 101
  Hit(20);
  ASSERT_EQ(Brain(mPlayer)->commandStack().size(), 1u) << "idle is not kept: BEATEN alone, idle follows";
  EXPECT_EQ(Brain(mPlayer)->commandStack()[0]->commandType, COMMAND_TYPE::BEATEN);
  ASSERT_TRUE(StepUntil([&] { return Holder(mPlayer)->CurrentCommand()->commandType == COMMAND_TYPE::BEATEN; }, 5));
  ASSERT_TRUE(StepUntil([&] { return Holder(mPlayer)->CurrentCommand()->commandType == COMMAND_TYPE::IDEL; }, 60))
      << "the stagger ends at its clip event";
  EXPECT_EQ(gDeathCalls, 0);
}

TEST_F(PlayerHitsTakenTest, AMissChangesNothing) {
  // Nothing is queued, because a hit of 0 has to end before the stagger roll.
  auto& random = zs::test::ScriptedRandom::Install();
  Hit(0);
  EXPECT_EQ(player().property.currentBlood, 200);
  EXPECT_FALSE(Bar()->isShown());
  EXPECT_FALSE(mPlayer->GetComponent<ActorSpriteFlash>()->isPlaying());
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(PlayerHitsTakenTest, HitsDownToZeroCallTheDeathOnceWithoutStagger) {
  auto& random = zs::test::ScriptedRandom::Install();  // any draw fails the test
  // Less than the hit takes, so 5 - 30 also shows that blood stops at 0 and does not go negative.
  player().property.currentBlood = 5;
  Hit(30);
  EXPECT_EQ(player().property.currentBlood, 0);
  EXPECT_TRUE(Bar()->isShown());
  EXPECT_FLOAT_EQ(Bar()->fill(), 0.0f);
  EXPECT_EQ(gDeathCalls, 1);
  EXPECT_FALSE(mPlayer->GetComponent<ActorSpriteFlash>()->isPlaying()) << "no hit effect";
  Hit(30);
  EXPECT_EQ(gDeathCalls, 1) << "a dead player is not killed again";
  EXPECT_TRUE(Brain(mPlayer)->commandStack().empty()) << "no stagger";
  EXPECT_EQ(random.pendingInts() + random.pendingFloats(), 0u);

  // The end-of-life answer removes the player.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED);
  // The broadcast alone need not remove the player at once; these frames give the removal time to
  // happen.
  Frames(2);
  EXPECT_EQ(PlayerObjectHolder::self(), nullptr);
}

TEST_F(PlayerHitsTakenTest, TheDamageNumberRisesOverThePlayer) {
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(50);  // no stagger
  Hit(12, true);
  std::vector<std::string> shown;
  for (eng::GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    for (auto* fx : root->GetComponentsInChildren<ActorHitNumEffect>()) {
      // Inactive effects are skipped, so the list holds just the number that is on screen for this
      // hit.
      if (fx->gameObject().activeInHierarchy()) shown.push_back(fx->text());
    }
  }
  // The hit was sent as critical, and its number is expected in red with a minus sign before the
  // 12.
  EXPECT_EQ(shown, std::vector<std::string>{"<color=red>- 12</color>"});
}

}  // namespace
