// The hero template with the player's tree, driven by scripted touches.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/IInteractiveable.h"
#include "game/actors/player/GameObjectTouchNotify.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/records/PlayerVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"
#include "tests/support/ScriptedRandom.h"

#include <cmath>
#include <string>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;
using eng::GameObject;

namespace {

// A searchable object that counts its uses.
class Locker final : public eng::Component, public IInteractiveable {
 public:
  float InteractiveRange() const override { return 0.8f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  // Counts instead of setting a flag, so that a second use would show.
  void Interactive(GameObject* user) override {
    ++uses;
    usedBy = user;
  }
  int uses = 0;
  GameObject* usedBy = nullptr;
};

// The listeners are plain functions without captured state, so their counters live outside the
// fixture. The same function addresses serve to remove them again.
int gSearchBars = 0;
int gSearchQuits = 0;
void OnSearchBar() { ++gSearchBars; }
void OnSearchQuit() { ++gSearchQuits; }

class PlayerTreeTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The floor comes before the hero, so there is ground under it from its first frame.
    Floor();
    mPlayer = SpawnPlayer(0, 0.0f);
    ASSERT_NE(mPlayer, nullptr);
    Frames(3);  // wake: the weapon change, then idle
  }

  // No command reads as NONE, so the waits below need no null check.
  COMMAND_TYPE Running() const {
    auto command = Holder(mPlayer)->CurrentCommand();
    return command ? command->commandType : COMMAND_TYPE::NONE;
  }
  float X() const { return mPlayer->transform().position().x; }

  // An enemy at x whose taps are reported as the template would bind them.
  GameObject* Enemy(float x) {
    // A tap within 0.3 of the enemy's x and above the floor is picked as the enemy, then passes
    // through the receiver to notify. The picker reads the enemy's position at each tap, so it
    // would follow a moving one. It holds a plain pointer, so the enemy has to stay alive as long
    // as this picker is in use.
    GameObject* enemy = GameObject::Create("Zombie");
    enemy->SetTag("BadGuy");
    enemy->transform().SetPosition({x, 0.0f, 0.0f});
    enemy->AddComponent<PlayerTestTarget>();
    auto* notify = enemy->AddComponent<GameObjectTouchNotify>();
    notify->target = enemy;
    enemy->AddComponent<eng::TapReceiver>()->onTap = [notify](const eng::GestureEvent& e) { notify->OnTapOnEnemey(e); };
    eng::Gestures::SetPicker([enemy](eng::Vector3 world) -> GameObject* {
      return std::fabs(world.x - enemy->transform().position().x) < 0.3f && world.y > 0.0f ? enemy : nullptr;
    });
    return enemy;
  }

  GameObject* mPlayer = nullptr;
};

TEST_F(PlayerTreeTest, TheWakeEquipsTheSelectionThenIdles) {
  EXPECT_EQ(Running(), COMMAND_TYPE::IDEL) << mLog->Dump();
  EXPECT_EQ(PlayerObjectHolder::self(), mPlayer);
  auto* tree = mPlayer->GetComponent<eng::bt::BehaviorTree>();
  ASSERT_NE(tree->GetVariableValue<int>("weaponType"), nullptr);
  EXPECT_EQ(*tree->GetVariableValue<int>("weaponType"), 0);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

TEST_F(PlayerTreeTest, AFloorTapWalksThereAndStopsWithinPointFour) {
  // The second walk starts where the first ended, between 2.6 and 2.7, so it also covers turning
  // round.
  for (float goal : {3.0f, -2.0f}) {
    SCOPED_TRACE(goal);
    Tap({goal, 0.6f, 0.0f});
    // The hero is idle before the tap, so waiting for IDEL alone would succeed at once; MOVE has
    // to be seen first.
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 10)) << mLog->Dump();
    ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300)) << mLog->Dump();
    // Extra frames after the stop, so that sliding on would show in the distance and the velocity.
    Frames(20);
    EXPECT_LE(std::fabs(X() - goal), 0.4f + 1e-4f);
    EXPECT_GT(std::fabs(X() - goal), 0.3f) << "stops as soon as it is near";
    EXPECT_EQ(mPlayer->GetComponent<eng::Rigidbody2D>()->velocity().x, 0.0f);
    EXPECT_EQ(mPlayer->transform().localScale().x, goal > 0.0f ? 1.0f : -1.0f) << "faces the point";
  }
}

TEST_F(PlayerTreeTest, ATappedEnemyIsApproachedAimedAtAndLosesTheRolledDamage) {
  GameObject* enemy = Enemy(4.0f);
  auto* target = enemy->GetComponent<PlayerTestTarget>();
  // An attack draws a hit roll, and only after a hit a critical roll; a roll below the chance
  // succeeds. Three attacks therefore use 2 + 1 + 2 = 5 numbers: 0.5 < 0.8 hits and 0.9 is not
  // critical, 0.85 misses, 0.1 hits and 0.02 < 0.05 is critical. The empty queue checked at the
  // end confirms this order.
  auto& random = zs::test::ScriptedRandom::Install();
  // Bare hands: attack 6, hit chance 0.8, critical 0.05, cool-down 0.9.
  random.QueueFloat(0.5f);   // hit
  random.QueueFloat(0.9f);   // no critical: 6
  random.QueueFloat(0.85f);  // miss
  random.QueueFloat(0.1f);   // hit
  random.QueueFloat(0.02f);  // critical: floor(6 * 1.5) = 9
  Tap({4.0f, 1.0f, 0.0f});

  std::vector<float> times;
  std::vector<float> distances;
  // Steps one frame at a time so that the time and distance belong to the frame in which a hit
  // arrived. The 600 frames keep the loop from running on if hits stop coming.
  for (int i = 0; i < 600 && target->hits.size() < 3; ++i) {
    const size_t before = target->hits.size();
    Frames(1);
    if (target->hits.size() > before) {
      times.push_back(eng::Time::time());
      distances.push_back(std::fabs(4.0f - X()));
    }
  }
  ASSERT_EQ(target->hits.size(), 3u) << mLog->Dump();
  // The enemy still has 85 blood, and the attack goes on without another tap.
  EXPECT_EQ(Running(), COMMAND_TYPE::ATTACK);
  const float range = Holder(mPlayer)->CurrentCommand()->weaponMeta->attackRange;
  for (float d : distances) {
    EXPECT_LE(d, range);
    // The hero starts 4 away and walks in, so a distance just under the range shows that it
    // stopped there instead of walking up to the enemy.
    EXPECT_GT(d, range - 0.2f) << "stopped on reaching the range";
  }
  EXPECT_EQ(target->hits[0]->attackValue, 6);
  // A miss is still delivered to the target, as a hit worth 0.
  EXPECT_EQ(target->hits[1]->attackValue, 0);
  EXPECT_EQ(target->hits[2]->attackValue, 9);
  EXPECT_TRUE(target->hits[2]->isCriticalHit);
  EXPECT_EQ(target->hits[0]->attacker.get(), mPlayer);
  EXPECT_EQ(target->blood, 100 - 6 - 9);
  // The small allowance covers rounding in the summed frame times.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.9f - 1e-3f) << "the cool-down";
  EXPECT_EQ(random.pendingFloats(), 0u);
}

TEST_F(PlayerTreeTest, EatingDuringAnAttackTakesOneFromTheBagAndTheSameAttackResumes) {
  GameObject* enemy = Enemy(6.0f);
  auto& random = zs::test::ScriptedRandom::Install();
  // 0.99 is above the hit chance of 0.8, so the enemy loses no blood and the attack can't end
  // through its death.
  for (int i = 0; i < 20; ++i) random.QueueFloat(0.99f);  // every attack misses
  auto food = PutInBag("Item5001", 2);
  player().useableItemList[0] = food;
  // The fixture starts hunger at its maximum of 300; from 100 the gain of 60 can be seen in full.
  player().property.currentHungry = 100;
  Tap({6.0f, 1.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::ATTACK; }, 10)) << mLog->Dump();
  Frames(10);  // walking towards it
  // Kept to compare pointers later: a new command with equal contents would not pass for the same
  // attack.
  auto attack = Holder(mPlayer)->CurrentCommand();

  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 0);
  // The broadcast changes the stack at once, before a frame runs: the waiting attack and the meal
  // make two. The running command follows within the next frames.
  EXPECT_EQ(Brain(mPlayer)->commandStack().size(), 2u);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::USE_ITEM; }, 5));
  EXPECT_EQ(mPlayer->GetComponent<eng::Rigidbody2D>()->velocity().x, 0.0f) << "stands still to eat";
  ASSERT_TRUE(StepUntil([&] { return Running() != COMMAND_TYPE::USE_ITEM; }, 200)) << mLog->Dump();
  EXPECT_EQ(food->num, 1);
  EXPECT_EQ(player().property.currentHungry, 160) << "Item5001 gives 60 hunger";
  EXPECT_EQ(Holder(mPlayer)->CurrentCommand(), attack) << "the same record";
  // Having the attack back as the current command isn't enough; a delivered hit, even a miss worth
  // 0, shows that the hero really carries it on.
  ASSERT_TRUE(StepUntil([&] { return !enemy->GetComponent<PlayerTestTarget>()->hits.empty(); }, 400));
}

TEST_F(PlayerTreeTest, AFloorTapDropsTheAttackForGood) {
  Enemy(6.0f);
  Tap({6.0f, 1.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::ATTACK; }, 10));
  Frames(5);
  // With no picker the next tap can't be taken as a tap on the enemy, so it counts as a floor tap.
  eng::Gestures::SetPicker(nullptr);
  Tap({-1.0f, 0.6f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::MOVE; }, 10));
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 300));
  // Unlike a meal, a move leaves nothing to return to: the attack must not be waiting on the stack
  // once the hero is idle.
  EXPECT_TRUE(Brain(mPlayer)->commandStack().empty());
}

TEST_F(PlayerTreeTest, ASearchWalksUpPlaysTheSearchAndUsesTheObject) {
  // The counters outlive a single test, so they start from zero here.
  gSearchBars = gSearchQuits = 0;
  QuillframeFacade::NOTIFY().AddListener("START_PLAY_SEARCH_LOADING", &OnSearchBar);
  QuillframeFacade::NOTIFY().AddListener("SEARCH_COMMAND_QUIT", &OnSearchQuit);
  GameObject* object = GameObject::Create("Locker");
  object->transform().SetPosition({-3.0f, 0.0f, 0.0f});
  auto* locker = object->AddComponent<Locker>();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, object);
  // The bar's start marks the end of the walk, so the distance to the object at x -3 is checked at
  // this moment; it may be at most the locker's range of 0.8.
  ASSERT_TRUE(StepUntil([&] { return gSearchBars == 1; }, 200)) << mLog->Dump();
  EXPECT_LE(std::fabs(X() + 3.0f), 0.8f + 1e-4f);
  EXPECT_EQ(locker->uses, 0) << "used after the search animation";
  ASSERT_TRUE(StepUntil([&] { return locker->uses == 1; }, 200)) << mLog->Dump();
  EXPECT_EQ(locker->usedBy, mPlayer);
  // The use comes before the command ends, so the quit count and the final number of uses are read
  // only after the hero is idle again.
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 10));
  EXPECT_EQ(gSearchQuits, 1);
  EXPECT_EQ(locker->uses, 1);
  // The listeners are registered outside the fixture, so they are taken off here to keep later
  // searches from counting.
  QuillframeFacade::NOTIFY().RemoveListener("START_PLAY_SEARCH_LOADING", &OnSearchBar);
  QuillframeFacade::NOTIFY().RemoveListener("SEARCH_COMMAND_QUIT", &OnSearchQuit);
}

TEST_F(PlayerTreeTest, AnObjectDestroyedWhileWalkingToItEndsTheSearch) {
  GameObject* object = GameObject::Create("Locker");
  // Far enough away that the hero is still walking when the object goes after 10 frames.
  object->transform().SetPosition({-6.0f, 0.0f, 0.0f});
  object->AddComponent<Locker>();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, object);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::EXPLORE; }, 5));
  Frames(10);
  eng::Destroy(object);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::IDEL; }, 10)) << mLog->Dump();
  // Compared exactly afterwards: once idle, the hero may not drift at all.
  const float x = X();
  Frames(20);
  EXPECT_EQ(X(), x) << "stopped walking";
}

TEST_F(PlayerTreeTest, AStaggerDuringAnAttackResumesTheSameAttack) {
  GameObject* enemy = Enemy(6.0f);
  auto& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < 20; ++i) random.QueueFloat(0.99f);
  Tap({6.0f, 1.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::ATTACK; }, 10));
  auto attack = Holder(mPlayer)->CurrentCommand();
  Frames(5);
  // Queued before the hit is delivered, so the number is ready when the reaction to the hit is
  // drawn.
  random.QueueInt(3);  // a stagger
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 5;
  // The hit goes straight to the hero's holder, so no enemy has to attack and the moment of the
  // stagger is fixed.
  Holder(mPlayer)->OnReceiveHitInfo(hit);
  ASSERT_TRUE(StepUntil([&] { return Running() == COMMAND_TYPE::BEATEN; }, 5));
  EXPECT_EQ(mPlayer->GetComponent<eng::Rigidbody2D>()->velocity().x, 0.0f) << "a staggered player stands";
  ASSERT_TRUE(StepUntil([&] { return Running() != COMMAND_TYPE::BEATEN; }, 60));
  // The pointer shows that the interrupted command itself came back; the wait for a hit then shows
  // that it still runs.
  EXPECT_EQ(Holder(mPlayer)->CurrentCommand(), attack);
  ASSERT_TRUE(StepUntil([&] { return !enemy->GetComponent<PlayerTestTarget>()->hits.empty(); }, 400));
}

}  // namespace
