// Hits on a zombie: blood, effects, turning on the attacker, staggers, and
// the death draw between a burst and a chest.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"
#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/zombie/ActorBeatenProxyBase.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/rules/HitInfoData.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

namespace zombie_test {
namespace {

using Command = ZombieCommandArgBD::COMMAND_TYPE;

class ZombieBeatenTest : public ZombieTest {
 protected:
  void SetUp() override {
    ZombieTest::SetUp();
    zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
    // The tree needs a frame to start before its Brain task is looked up.
    Frames(1);
    holder = Holder(zombie);
    brain = dynamic_cast<ZombieBrainBD*>(zombie->GetComponent<eng::bt::BehaviorTree>()->FindTask("Brain"));
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // brain without checking it.
    ASSERT_NE(brain, nullptr) << mLog->Dump();
    attacker = eng::GameObject::Create("Attacker");
  }
  void Hit(int value, bool critical = false) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attacker = attacker;
    hit->attackValue = value;
    hit->isCriticalHit = critical;
    holder->OnReceiveHitInfo(hit);
  }
  // Returns the row inside the shared config, not a copy, so a write through it is seen by whoever
  // reads that row next. Each death test therefore sets the percent it needs. An unknown id
  // throws, because ASSERT cannot be used in a function that returns a value.
  static MetaActorInfo& Row(const char* id) {
    for (MetaActorInfo& row : MetaActorConfig::instance().actorList) {
      if (row.ID == id) return row;
    }
    throw std::logic_error("no row");
  }

  eng::GameObject* zombie = nullptr;
  eng::GameObject* attacker = nullptr;
  ZombieObjectHolder* holder = nullptr;
  ZombieBrainBD* brain = nullptr;
};

TEST_F(ZombieBeatenTest, AMissChangesNothingButPlaysItsEffect) {
  // The first frame may already have left commands on the stack, so the size is compared with this
  // one and not with 0.
  const size_t before = brain->stackSize();
  Hit(0);
  EXPECT_EQ(holder->vo()->blood, 60);
  EXPECT_EQ(brain->stackSize(), before);
  EXPECT_TRUE(zombie->GetComponent<ActorBeatenProxyBase>()->isFlashing());
  EXPECT_EQ(eng::PoolManager::Count("Prefab/FX/Actor/HitNum"), 1);
}

TEST_F(ZombieBeatenTest, IdleZombieHitFromBehindTurnsOnTheAttacker) {
  // A draw of 50 is above the stagger limit of 10, so no BEATEN command lands on top of the chase
  // this test pops.
  ScriptDraws({50});
  brain->PopAndRunNextCommand();  // idle: nothing current
  Hit(25);
  EXPECT_EQ(holder->vo()->blood, 35);
  auto bar = dynamic_cast<ActorBloodBar*>(holder->bloodBar.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isShown());
  EXPECT_FLOAT_EQ(bar->fill(), 35.0f / 60.0f);
  // The hit pushes the chase but does not start it; popping stands in for the tree's next step.
  auto chase = brain->PopAndRunNextCommand();
  ASSERT_NE(chase, nullptr);
  EXPECT_EQ(chase->commandType, Command::CHASE_ATTACK);
  EXPECT_EQ(chase->aimTarget.get(), attacker);
}

TEST_F(ZombieBeatenTest, AChasingZombieKeepsItsTarget) {
  ScriptDraws({50});
  eng::GameObject* other = eng::GameObject::Create("Other");
  brain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, other));
  // Popping makes the chase the current command and empties the stack, so a stack of 0 after the
  // hit shows that nothing was pushed against the attacker.
  brain->PopAndRunNextCommand();
  Hit(5);
  EXPECT_EQ(brain->stackSize(), 0u);
  EXPECT_EQ(brain->CurrentCommand()->aimTarget.get(), other);
}

TEST_F(ZombieBeatenTest, StaggerAtTenNotAtEleven) {
  // Pins the limit from both sides: a draw of 10 staggers, 11 does not. The two hits of 1 take the
  // blood from 60 to 58, far from a death that would push other commands.
  for (int draw : {10, 11}) {
    ScriptDraws({draw});
    eng::GameObject* other = eng::GameObject::Create("Other");
    // Clears what an earlier pass or the tree has pushed, so the sizes below count this hit's
    // commands alone.
    brain->CleanCommandStack();
    brain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, other));
    auto running = brain->PopAndRunNextCommand();
    Hit(1);
    if (draw == 10) {
      // Two entries: the stagger on top and, beneath it, the command it interrupted. The second
      // pop must give back the very same object, not a new chase.
      ASSERT_EQ(brain->stackSize(), 2u);
      EXPECT_EQ(brain->PopAndRunNextCommand()->commandType, Command::BEATEN);
      EXPECT_EQ(brain->PopAndRunNextCommand(), running) << "resumed after the stagger";
    } else {
      EXPECT_EQ(brain->stackSize(), 0u);
    }
  }
}

TEST_F(ZombieBeatenTest, OverkillFloorsBloodAtZeroAndDrawsTheDeath) {
  Row("Z001").dropChestPercent = 0;
  ScriptDraws({0});  // 0 <= 0: a chest even at 0 percent
  // 10 - 25 would be -15; the record has to stop at 0.
  holder->vo()->blood = 10;
  Hit(25);
  EXPECT_EQ(holder->vo()->blood, 0);
  ASSERT_GE(brain->stackSize(), 1u);
  EXPECT_EQ(brain->PopAndRunNextCommand()->commandType, Command::DIDE_CHEST);
  Hit(25);
  EXPECT_EQ(holder->vo()->blood, 0) << "a dead actor takes no more blood";
}

TEST_F(ZombieBeatenTest, DeathDrawAboveThePercentBurstsAndDropsTheRecord) {
  Row("Z001").dropChestPercent = 0;
  // 1 is the smallest whole draw above 0 percent, so together with the draw of 0 in the test
  // before it fixes the rule: a chest when the draw is at most the percent, a burst otherwise.
  ScriptDraws({1});
  // The zombie pointer dangles once the object is destroyed; the handle turns null instead and can
  // be checked.
  eng::Handle<eng::GameObject> handle = zombie;
  ASSERT_EQ(building().allActiveCreateStuffList.size(), 1u);
  Hit(100);
  EXPECT_EQ(eng::PoolManager::Count("Prefab/FX/Actor/BodyBurst"), 1);
  EXPECT_TRUE(building().allActiveCreateStuffList.empty());
  // The record has to be gone right after the hit, while the object is given one frame to
  // disappear.
  Frames(1);
  EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ZombieBeatenTest, FullPercentAlwaysLeavesAChest) {
  Row("Z001").dropChestPercent = 100;
  // The upper end of the same rule: 100 <= 100 still gives a chest.
  ScriptDraws({100});
  Hit(100);
  ASSERT_GE(brain->stackSize(), 1u);
  EXPECT_EQ(brain->PopAndRunNextCommand()->commandType, Command::DIDE_CHEST);
}

class RiotPoliceTest : public ZombieTest {};

TEST_F(RiotPoliceTest, EachHitCountsOnceAndTheSharedRecordStaysAsItCame) {
  eng::GameObject* police = Spawn("Prefab/Actor/Zombie/Z012", 0.0f, 0.0f);
  Frames(1);
  ZombieObjectHolder* holder = Holder(police);
  ASSERT_NE(holder->vo(), nullptr) << mLog->Dump();
  const int full = holder->vo()->blood;
  ScriptDraws({50, 50, 50});
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = 150;
  hit->isCriticalHit = true;
  // With this flag set, the critical 150 costs a single point of blood; with it cleared, the 20
  // below counts in full. Together that is 1 + 20 = 21. The blood is read from the record at the
  // start, so the test does not depend on the template's value.
  holder->IsMoveActorBySpeed = true;
  holder->OnReceiveHitInfo(hit);
  EXPECT_EQ(holder->vo()->blood, full - 1);
  // The caller's hit object may be passed on to other targets, so the reduction must not be
  // written back into it.
  EXPECT_EQ(hit->attackValue, 150) << "the next target of an area hit gets the full value";
  holder->IsMoveActorBySpeed = false;
  auto small = std::make_shared<HitInfoData>();
  small->attackValue = 20;
  holder->OnReceiveHitInfo(small);
  EXPECT_EQ(holder->vo()->blood, full - 21) << "one processor per hit";
}

}  // namespace
}  // namespace zombie_test
