// The brick man's charge and the licker's tongue, on their shipped templates.
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/zombie/BrickManSkill2AttackProxy.h"
#include "game/actors/zombie/LickerSkill2AttackProxy.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "tests/game/actors/zombie/BossTestFixture.h"

#include <algorithm>
#include <limits>

namespace zombie_test {
namespace {

using eng::bt::TaskStatus;

// The tests drive the skill proxies by hand: StartRunSkill begins the skill, Frames lets the scene
// move it on, and UpdateSkill reports Running or Success as a behaviour tree would see it.
// Movement and hits take place during Frames, so a skill can be over in effect before UpdateSkill
// has said so. Targets that record their hits show the damage and how often it was dealt.
class ZombieSkill2Test : public BossTest {};

TEST_F(ZombieSkill2Test, BrickManBreaksADoorAndTheRoadBlockBehindItInOneStep) {
  ZombieObjectHolder* brick = Bare("Prefab/Actor/Zombie/Z019", 0.0f, nullptr);
  auto* skill = brick->GetComponent<BrickManSkill2AttackProxy>();
  ASSERT_NE(skill, nullptr);
  // The door covers x 0.5 to 0.7 and the road block 0.9 to 1.1, both close enough to be reached in
  // the single frame that follows the start.
  eng::GameObject* door = Block("Door", "Door", "PhysicStaicBlock", 0.6f, 1.0f, 0.2f, 2.0f);
  eng::GameObject* block = Block("RoadBlock", "RoadBlock", "PhysicItemBlock", 1.0f, 1.0f, 0.2f, 2.0f);
  HitTarget* doorHits = door->AddComponent<HitTarget>();
  HitTarget* blockHits = block->AddComponent<HitTarget>();
  skill->StartRunSkill();
  Frames(1);
  // Comparing with a list of one value checks the count as well: each thing is hit exactly once,
  // with the largest int, so that its blood does not matter.
  ASSERT_EQ(doorHits->received, std::vector<int>{std::numeric_limits<int>::max()});
  ASSERT_EQ(blockHits->received, std::vector<int>{std::numeric_limits<int>::max()});
  EXPECT_TRUE(skill->IsDuringSkill()) << "breaking things does not stop the charge";
  EXPECT_FLOAT_EQ(brick->rigid2D->velocity().x, BrickManSkill2AttackProxy::SKILL_MOVE_SPEED);
  EXPECT_EQ(skill->UpdateSkill(), TaskStatus::Running);
}

TEST_F(ZombieSkill2Test, BrickManHitsThePlayerPushesItAndTheChargeEnds) {
  GoodGuyHolder* player = Survivor(1.0f);
  ZombieObjectHolder* brick = Bare("Prefab/Actor/Zombie/Z019", 0.0f, &player->gameObject());
  auto* skill = brick->GetComponent<BrickManSkill2AttackProxy>();
  player->IsMoveActorBySpeed = true;
  player->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});  // walking towards the brick man
  // A few frames let the player pick up its walking speed to the left; without it the push could
  // not be shown to overcome a walk.
  Frames(5);
  ASSERT_LT(player->rigid2D->velocity().x, 0.0f);
  skill->StartRunSkill();
  Frames(1);
  EXPECT_EQ(player->received, std::vector<int>{BrickManSkill2AttackProxy::SKILL_DAMAGE});
  EXPECT_FALSE(skill->IsDuringSkill());
  EXPECT_GT(player->rigid2D->velocity().x, 0.0f) << "pushed in the charge direction";
  const float pushed = player->rigid2D->velocity().x;
  // The speed is exactly force divided by mass, with no part of the earlier walk left in it. Were
  // the push merely added to the walk, the result would be lower by the walking speed.
  EXPECT_NEAR(pushed, BrickManSkill2AttackProxy::SKILL_PUSH_FORCE / player->rigid2D->mass(), 1e-3f);
  // The hit has already ended the charge, but the caller learns of it only here, and the brick man
  // is checked for standing still after this tick.
  EXPECT_EQ(skill->UpdateSkill(), TaskStatus::Success) << "the next tick of the skill ends it";
  EXPECT_FLOAT_EQ(brick->rigid2D->velocity().x, 0.0f);
  Frames(8);  // 0.16 s: still flying back
  EXPECT_GT(player->rigid2D->velocity().x, 0.0f);
  Frames(4);  // past 0.2 s: walking again
  EXPECT_FLOAT_EQ(player->rigid2D->velocity().x, -player->metaActorProperty->moveSpeed);
}

TEST_F(ZombieSkill2Test, ChargeThatMeetsNothingStopsAfterTwoSeconds) {
  ZombieObjectHolder* brick = Bare("Prefab/Actor/Zombie/Z019", 0.0f, nullptr);
  auto* skill = brick->GetComponent<BrickManSkill2AttackProxy>();
  EXPECT_FALSE(skill->IsCanRunSkill()) << "not in the first 5 s";
  // 252 frames of 0.02 s make 5.04 s, just past the 5 s wait.
  Frames(252);
  EXPECT_TRUE(skill->IsCanRunSkill());
  skill->StartRunSkill();
  EXPECT_FALSE(skill->IsCanRunSkill()) << "the gap counts from the start";
  TaskStatus status = TaskStatus::Running;
  int frames = 0;
  // The limit of 200 frames, 4 s, keeps a charge that never ends from hanging the test. About 100
  // frames are expected.
  while (status == TaskStatus::Running && frames < 200) {
    Frames(1);
    ++frames;
    status = skill->UpdateSkill();
  }
  EXPECT_EQ(status, TaskStatus::Success);
  EXPECT_NEAR(frames * DT, BrickManSkill2AttackProxy::SKILL_TIME, 0.05f);
  EXPECT_NEAR(brick->transform().position().x, BrickManSkill2AttackProxy::SKILL_MOVE_SPEED * 2.0f, 0.3f);
  Frames(3);
  EXPECT_FLOAT_EQ(brick->rigid2D->velocity().x, 0.0f);
}

class LickerTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // The licker is spawned without a player, so each test places its own wall or survivor. The
    // root is the tongue's world x, from which the wall's distance is measured.
    licker = Bare("Prefab/Actor/Zombie/Z018", 0.0f, nullptr);
    skill = licker->GetComponent<LickerSkill2AttackProxy>();
    ASSERT_NE(skill, nullptr);
    tongue = licker->transform().Find("SkillTongue")->gameObject().GetComponent<eng::SpriteRenderer>();
    root = tongue->transform().position().x;
  }
  // Ticks the skill as its task does until it ends; the widest the tongue got.
  float RunToEnd() {
    // The tongue is back at its small width when the skill ends, so the widest value has to be
    // gathered frame by frame. The loop gives up after 400 frames, 8 s.
    float widest = 0.0f;
    for (int i = 0; i < 400 && skill->UpdateSkill() == TaskStatus::Running; ++i) {
      Frames(1);
      widest = std::max(widest, skill->tongueWidth());
    }
    return widest;
  }

  ZombieObjectHolder* licker = nullptr;
  LickerSkill2AttackProxy* skill = nullptr;
  eng::SpriteRenderer* tongue = nullptr;
  float root = 0.0f;
};

TEST_F(LickerTest, TongueTouchingAWallComesBackFromThere) {
  // The wall is 0.2 wide and centred 3.2 from the root, so its near face is at 3.1. The tongue may
  // overshoot that by less than 0.25, as it grows in steps.
  Block("Wall", "Wall", "PhysicStaicBlock", root + 3.1f + 0.1f, 1.0f, 0.2f, 3.0f);
  EXPECT_FALSE(tongue->enabled());
  skill->StartRunSkill();
  EXPECT_TRUE(tongue->enabled());
  const float widest = RunToEnd();
  EXPECT_GE(widest, 3.1f - 1e-3f);
  EXPECT_LT(widest, 3.1f + 0.25f) << "stopped at the wall, not at the full reach";
  EXPECT_FALSE(skill->IsDuringSkill());
  EXPECT_FALSE(tongue->enabled());
  EXPECT_LE(skill->tongueWidth(), LickerSkill2AttackProxy::TONGUE_DEFAULT_WIDTH);
}

TEST_F(LickerTest, CaughtPlayerIsHitAndPulledInUntilTheTongueIsBack) {
  GoodGuyHolder* player = Survivor(3.0f);
  skill->StartRunSkill();
  const float widest = RunToEnd();
  EXPECT_EQ(player->received, std::vector<int>{60});
  EXPECT_EQ(skill->caughtActor(), &player->transform());
  const float pulled = 3.0f - player->transform().position().x;
  // The player moves as far as the tongue shrinks, from its widest back to its default width.
  // caughtActor still names the player after the skill has ended.
  EXPECT_NEAR(pulled, widest - LickerSkill2AttackProxy::TONGUE_DEFAULT_WIDTH, 0.25f);
  EXPECT_GT(pulled, 1.5f);
}

TEST_F(LickerTest, AKilledPlayerIsNotPulled) {
  GoodGuyHolder* player = Survivor(3.0f);
  // The tongue deals 60, so a blood of 50 makes the hit deadly. The hit is still recorded, but
  // nothing is caught and the player stays at x 3.
  player->blood = 50;
  skill->StartRunSkill();
  RunToEnd();
  EXPECT_EQ(player->received, std::vector<int>{60});
  EXPECT_EQ(skill->caughtActor(), nullptr);
  EXPECT_FLOAT_EQ(player->transform().position().x, 3.0f);
}

TEST_F(LickerTest, TongueStandsStillWhileTimeIsStopped) {
  skill->StartRunSkill();
  // UpdateSkill is not called in this test, so the growth seen here comes from the frames alone.
  Frames(5);
  const float width = skill->tongueWidth();
  EXPECT_GT(width, LickerSkill2AttackProxy::TONGUE_DEFAULT_WIDTH);
  // Frames still run at scale 0, but the tongue follows scaled time and must not move. EXPECT lets
  // the test carry on after a mismatch, so the scale is set back to 1 in either case.
  eng::Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(skill->tongueWidth(), width);
  eng::Time::SetTimeScale(1.0f);
  Frames(5);
  // Five frames are 0.1 s, so the width grows by a tenth of the speed per second, with no catching
  // up for the 30 stopped frames.
  EXPECT_NEAR(skill->tongueWidth(), width + 5 * DT * LickerSkill2AttackProxy::TONGUE_MOVE_SPEED_PER_SECOND, 1e-3f);
}

}  // namespace
}  // namespace zombie_test
