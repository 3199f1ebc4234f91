// Boss skills, throws, the boomer, summons, the witch and the monkey's late
// start, on their shipped templates and a simulated clock of 0.02 s frames.
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/zombie/WitchSwitchSleepSober.h"
#include "game/actors/zombie/BoomerZombieAttackProxy.h"
#include "game/actors/zombie/ChiefAttackProxy.h"
#include "game/actors/zombie/ChiefSkillBullet.h"
#include "game/actors/zombie/ThrowZombieAttackProxy.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieThrowItem.h"
#include "game/data/records/ActorVo.h"
#include "tests/game/actors/zombie/BossTestFixture.h"

#include <cmath>
#include <set>

namespace zombie_test {
namespace {

using eng::bt::TaskStatus;

// Adds a count of living zombies to the boss tests' world; most tests here call a skill directly
// and then look at what it left in the scene.
class BossSkillTest : public BossTest {
 protected:
  // The zombies in the scene other than exclude.
  static std::vector<eng::GameObject*> Zombies(const eng::GameObject* exclude) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* z : eng::GameObject::FindGameObjectsWithTag("BadGuy")) {
      // A destroyed object can still be found by tag until a frame has passed, so those on their
      // way out are left out.
      if (z != exclude && !z->IsDestroying()) out.push_back(z);
    }
    return out;
  }
};

// The gate is checked at 495 frames (9.9 s) and at 501 (10.02 s). After that the skill is called
// directly, wave after wave, without waiting for the gate.
TEST_F(BossSkillTest, ChiefGateOpensAfterTenSecondsAndItsWaveBringsThreeOrFour) {
  Ground();
  GoodGuyHolder* player = Survivor(0.0f, 0.1f);
  ZombieObjectHolder* chief = Bare("Prefab/Actor/Boss/B001", 2.0f, &player->gameObject());
  auto* proxy = chief->GetComponent<ChiefAttackProxy>();
  ASSERT_NE(proxy, nullptr);
  EXPECT_FALSE(proxy->IsCanRunSkill());
  Frames(495);
  EXPECT_FALSE(proxy->IsCanRunSkill()) << "9.9 s";
  Frames(6);
  EXPECT_TRUE(proxy->IsCanRunSkill()) << "10 s";

  std::set<std::size_t> counts;
  // One wave shows only one size, so 24 seeds are tried. Fixed seeds make each run draw the same
  // waves.
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    eng::Random::InitState(seed);
    proxy->SkillAttack(player);
    Frames(1);
    const auto wave = Zombies(&chief->gameObject());
    counts.insert(wave.size());
    for (eng::GameObject* z : wave) {
      // The absolute distance allows both sides: a zombie may appear 10 units to the left or to
      // the right of the player.
      EXPECT_NEAR(std::fabs(z->transform().position().x - player->transform().position().x), 10.0f, 1e-3f);
      const std::string id = Holder(z)->metaID;
      EXPECT_TRUE(id == "Z007" || id == "Z008" || id == "Z009") << id;
      // Each wave is cleared before the next seed, so a count never includes zombies of the wave
      // before.
      eng::Destroy(z);
    }
    Frames(1);
  }
  // Equality of sets asks for two things: both sizes must have turned up, and no other size may.
  EXPECT_EQ(counts, (std::set<std::size_t>{3, 4}));
}

// Asks the contact rule directly, without flying a bullet, so neither aim nor timing plays a part.
TEST_F(BossSkillTest, SkillBulletBurstsOnBlocksAndThePlayerButNotOnZombies) {
  GoodGuyHolder* player = Survivor(3.0f);
  ZombieObjectHolder* chief = Bare("Prefab/Actor/Boss/B001", 0.0f, &player->gameObject());
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.5f, 0.0f);
  EXPECT_FALSE(ChiefSkillBullet::IsBurstContact(chief->gameObject()));
  EXPECT_FALSE(ChiefSkillBullet::IsBurstContact(*zombie));
  EXPECT_TRUE(ChiefSkillBullet::IsBurstContact(player->gameObject()));
  // The block is Untagged and still counts, so a bullet bursts on plain floors as well as on
  // tagged walls.
  eng::GameObject* floor = Block("Floor", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 4.0f, 0.2f);
  EXPECT_TRUE(ChiefSkillBullet::IsBurstContact(*floor));
}

TEST_F(BossSkillTest, ThrowerThrowsUpAndForwardCarryingItsAttack) {
  GoodGuyHolder* player = Survivor(5.0f);
  ZombieObjectHolder* thrower = Bare("Prefab/Actor/Zombie/Z011", 0.0f, &player->gameObject());
  auto* proxy = thrower->GetComponent<ThrowZombieAttackProxy>();
  ASSERT_NE(proxy, nullptr);
  // Both facings are tried, as the throw must follow the sign of the x scale.
  for (const float scaleX : {1.0f, -1.0f}) {
    thrower->transform().SetLocalScale({scaleX, 1.0f, 1.0f});
    // No target is passed, so the direction can only come from the thrower itself.
    proxy->NormalAttack(nullptr);
    Frames(1);
    ZombieThrowItem* item = nullptr;
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Untagged")) {
      // The item is recognised by its component, not by a name. Skipping objects that are being
      // destroyed keeps the first round's item out of the second.
      if (auto* found = o->GetComponent<ZombieThrowItem>(); found != nullptr && !o->IsDestroying()) item = found;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->attackValue, thrower->GetAttackValue());
    const eng::Vector2 v = item->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x * scaleX, 0.0f) << "towards its facing";
    // Using the size of v.x folds a throw to the left onto the right, so both facings must give
    // the same 30 degrees above the horizontal.
    EXPECT_NEAR(std::atan2(v.y, std::fabs(v.x)) * 180.0f / 3.14159265f, 30.0f, 2.0f);
    eng::Destroy(&item->gameObject());
    Frames(1);
  }
}

// The first item touches only untagged ground and still has its hit when it rolls into the player.
// The second lands on a wall, which uses up its hit, and then rolls into the player without
// effect.
TEST_F(BossSkillTest, ThrownItemRollsOnPastUntaggedThingsAndIsSpentByAWall) {
  Ground();
  GoodGuyHolder* player = Survivor(3.0f);
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Zombie/Throw/ZombieThrowBrick");
  ASSERT_NE(prefab, nullptr);
  // Dropped on the ground, then rolled into the player.
  eng::GameObject* rolling = eng::Instantiate(*prefab, {0.0f, 0.5f, 0.0f}, {});
  auto* item = rolling->GetComponent<ZombieThrowItem>();
  item->attackValue = 12;
  Frames(40);
  EXPECT_FALSE(item->IsAlreadyHit()) << "the ground has none of the tags";
  rolling->GetComponent<eng::Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
  // At 6 units a second the 3 units take about half a second. The loop stops at the first hit and
  // gives up after 100 frames, or 2 s.
  for (int i = 0; i < 100 && player->received.empty(); ++i) Frames(1);
  EXPECT_EQ(player->received, std::vector<int>{12});
  EXPECT_TRUE(item->IsAlreadyHit());
  // Dropped on a wall, then rolled into the player.
  Block("WallTop", "Wall", "PhysicStaicBlock", -3.0f, 0.1f, 1.0f, 0.2f);
  // Dropped from 0.6 onto the wall's top at 0.2.
  eng::GameObject* spent = eng::Instantiate(*prefab, {-3.0f, 0.6f, 0.0f}, {});
  spent->GetComponent<ZombieThrowItem>()->attackValue = 12;
  Frames(30);
  EXPECT_TRUE(spent->GetComponent<ZombieThrowItem>()->IsAlreadyHit());
  // Puts the player 1.5 units to the item's right, well within its roll, so a missing hit is not
  // due to distance.
  player->transform().SetPosition({-1.5f, 0.0f, 0.0f});
  spent->GetComponent<eng::Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
  Frames(40);
  // The one hit is the first item's.
  EXPECT_EQ(player->received.size(), 1u) << "a spent item hits no one";
}

TEST_F(BossSkillTest, BoomerAttackKillsItselfAtFullBloodAndHurtsAround) {
  GoodGuyHolder* player = Survivor(1.0f);
  eng::GameObject* boomer = Spawn("Prefab/Actor/Zombie/Z013", 0.0f, 0.0f);
  // There is no ground in this test, so the boomer would fall away from the player.
  boomer->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
  Frames(1);  // its tree wakes the brain and the beaten component
  ZombieObjectHolder* holder = Holder(boomer);
  ASSERT_TRUE(holder->vo());
  const int full = holder->vo()->blood;
  EXPECT_GT(full, 0);
  // Taken before the attack, because the burst removes the boomer within a frame.
  eng::Handle<eng::GameObject> handle = boomer;
  boomer->GetComponent<BoomerZombieAttackProxy>()->NormalAttack(nullptr);
  // Death and damage both happen inside NormalAttack, so they are checked before a frame passes,
  // while the holder can still be read.
  EXPECT_EQ(holder->vo()->blood, 0);
  EXPECT_EQ(player->received, std::vector<int>{holder->GetAttackValue()});
  Frames(1);
  EXPECT_EQ(handle.get(), nullptr) << "burst, no chest";
}

// Its time is 20 s of game time: 900 frames make 18 s, the 300 at time scale 0 add nothing, 95
// more reach 19.9 s and the last 6 pass 20 s.
TEST_F(BossSkillTest, SummonDiesAtTheEndOfItsGameTime) {
  ScriptDraws({}, {});  // every draw its minimum: no random extra time
  eng::GameObject* summon = Spawn("Prefab/Actor/Zombie/Z015", 0.0f, 0.0f);
  summon->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
  ZombieObjectHolder* holder = Holder(summon);
  Frames(900);  // 18 s
  eng::Time::SetTimeScale(0.0f);  // a dialog
  Frames(300);
  eng::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(holder->IsDead());
  Frames(95);  // 19.9 s of game time
  EXPECT_FALSE(holder->IsDead());
  Frames(6);
  // Either sign of the end counts, as the summon may be dead or already on its way out.
  EXPECT_TRUE(summon->IsDestroying() || holder->IsDead());
}

TEST_F(BossSkillTest, WitchFlipsEachTickStartingOppositeToHowSheIsDrawn) {
  eng::GameObject* witch = Spawn("Prefab/Actor/Zombie/Z014", 0.0f, 0.0f);
  // Only the tree added below may switch her state, so her own is removed first.
  eng::Destroy(witch->GetComponent<eng::bt::BehaviorTree>());
  Frames(1);
  // The draw must be scripted before the new tree first runs, since the starting state is drawn
  // then.
  ScriptDraws({}, {0.2f});  // starts awake
  // The second task makes the tree's status mirror her state: Failure while she sleeps, Success
  // while she is awake.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "Sequence", "children": [
      {"task": "WitchSwitchSleepSober", "ref": "Witch"},
      {"task": "IsDuringSober", "fields": {"Target": "Witch"}}]}})",
                       witch);
  auto* animator = witch->GetComponent<eng::Animator>();
  Frames(1);
  auto* task = dynamic_cast<WitchSwitchSleepSober*>(tree->FindTask("Witch"));
  ASSERT_NE(task, nullptr);
  EXPECT_FALSE(task->IsSober) << "the first tick shows the other state";
  EXPECT_FALSE(animator->GetBool("isSober"));
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
  // Restarting keeps the same task object, so its state carries over and the second tick flips
  // asleep back to awake.
  tree->Restart();
  Frames(1);
  EXPECT_TRUE(task->IsSober);
  EXPECT_TRUE(animator->GetBool("isSober"));
  EXPECT_EQ(tree->status(), TaskStatus::Success);
}

// The tree is still off after 49 frames (0.98 s) and on after 52 (1.04 s). The command needs one
// frame more, in which the tree runs.
TEST_F(BossSkillTest, MonkeyStartsActingAfterOneSecond) {
  eng::GameObject* monkey = Spawn("Prefab/Actor/Boss/B003", 0.0f, 0.0f);
  auto record = std::make_shared<ActorVo>();
  record->blood = 1200;
  record->localScaleV3 = {1, 1, 1};
  Holder(monkey)->ReCreateByVo(record);
  auto* tree = monkey->GetComponent<eng::bt::BehaviorTree>();
  Frames(49);
  EXPECT_FALSE(tree->enabled());
  EXPECT_EQ(Holder(monkey)->CurrentCommand(), nullptr) << "no command before its first second";
  Frames(3);
  EXPECT_TRUE(tree->enabled());
  Frames(1);
  EXPECT_NE(Holder(monkey)->CurrentCommand(), nullptr);
}

}  // namespace
}  // namespace zombie_test
