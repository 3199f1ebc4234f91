// The chase and attack tasks on a zombie standing at x 0, run one at a time
// from small trees.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "game/actors/BDConfig.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <string>

namespace zombie_test {
namespace {

using Command = ZombieCommandArgBD::COMMAND_TYPE;
using eng::bt::TaskStatus;

// Make builds the zombie and hands it a command, and Run puts one task on it and returns its
// status. The tasks read their targets from the shared command and write their findings back to
// it, so tests look at both the status and the command. Make also gives the holder a private copy
// of its table row, which tests may change to set ranges.
class ZombieTasksTest : public ZombieTest {
 protected:
  // A zombie without its own tree, its holder set up, chasing aim.
  void Make(eng::GameObject* aim, float scaleX = 1.0f) {
    zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
    // The zombie's own tree would otherwise run beside the task under test and change the command
    // or the position.
    eng::Destroy(zombie->GetComponent<eng::bt::BehaviorTree>());
    // Most of these scenes have no ground, and the zombie would fall during the frames that Run
    // needs.
    zombie->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
    holder = Holder(zombie);
    // Called by hand ahead of the first frame, because metaActorProperty is dereferenced a few
    // lines below.
    holder->Initialize();
    zombie->transform().SetLocalScale({scaleX, 1.0f, 1.0f});
    command = std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, aim);
    holder->SetCurrentCommand(command);
    // The row is copied and the holder pointed at the copy, so that changed ranges stay out of the
    // loaded table. Make overwrites row, so a test must set its ranges after calling it.
    row = *holder->metaActorProperty;
    holder->metaActorProperty = &row;
    Frames(1);
  }
  // Runs one task (JSON of the task) as a whole tree on the zombie.
  TaskStatus Run(const std::string& task) {
    auto* tree = AddTree("{\"variables\": [], \"root\": " + task + "}", zombie);
    Frames(1);
    // The status is read before the tree is destroyed. The extra frame lets the removal take
    // effect, so that two Runs in a row never have two trees at work.
    const TaskStatus status = tree->status();
    eng::Destroy(tree);
    Frames(1);
    return status;
  }

  eng::GameObject* zombie = nullptr;
  ZombieObjectHolder* holder = nullptr;
  std::shared_ptr<ZombieCommandArgBD> command;
  MetaActorAttributeData row;
};

// The zombie stands at x 0, so targetX is also the signed distance. The sign of scaleX is the
// facing: 1 looks right, -1 left.
struct RangeCase {
  const char* what;
  float targetX;
  float scaleX;
  int rangeType;  // CHASE 0, ATTACK 1, NEAR_BODY 2
  float chaseRange;
  TaskStatus expected;
};

class ZombieRangeTest : public ZombieTasksTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ZombieRangeTest, RangeTypes) {
  const RangeCase& c = GetParam();
  eng::GameObject* target = Player(c.targetX, 0.0f);
  Make(target, c.scaleX);
  row.chaseRange = c.chaseRange;
  // The limit itself counts as in range: a target 1.5 in front succeeds and one at 1.6 fails.
  row.attackRange = 1.5f;
  EXPECT_EQ(Run("{\"task\": \"IsTargetInRangeZombieBD\", \"fields\": {\"rangeType\": " + std::to_string(c.rangeType) +
                ", \"targetType\": 0}}"),
            c.expected)
      << c.what;
}

// Chasing ignores the facing, as the target at -10 behind a right-facing zombie shows, and a chase
// range of -1 means no limit. Attacking needs the target in front, so 0.5 behind fails there,
// while the near-body test accepts the same place.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieRangeTest,
    ::testing::Values(RangeCase{"no chase limit", 50.0f, 1.0f, 0, -1.0f, TaskStatus::Success},
                      RangeCase{"beyond chase range", 11.0f, 1.0f, 0, 10.0f, TaskStatus::Failure},
                      RangeCase{"at chase range", -10.0f, 1.0f, 0, 10.0f, TaskStatus::Success},
                      RangeCase{"behind a left-facing zombie", 0.5f, -1.0f, 1, 10.0f, TaskStatus::Failure},
                      RangeCase{"near the body though behind", 0.5f, -1.0f, 2, 10.0f, TaskStatus::Success},
                      RangeCase{"in front of a left-facing zombie", -1.5f, -1.0f, 1, 10.0f, TaskStatus::Success},
                      RangeCase{"in front, too far", 1.6f, 1.0f, 1, 10.0f, TaskStatus::Failure}));

TEST_F(ZombieTasksTest, ADoorInTheWayIsHitFirst) {
  eng::GameObject* player = Player(4.0f, 0.0f);
  eng::GameObject* door = Block("Door", "Door", "PhysicStaicBlock", 2.0f, 1.0f, 0.3f, 2.0f);
  // The crate is nearer than the door and on the same layer, but it is untagged, so the search has
  // to look past it.
  Block("Crate", "Untagged", "PhysicStaicBlock", 1.0f, 1.0f, 0.3f, 2.0f);
  Make(player);
  row.chaseRange = -1.0f;
  const std::string find =
      R"({"task": "FindFirstAttableTargetZombieBD", "fields": {"RayCastLayer": ["Actor", "PhysicStaicBlock"], "targetType": 0}})";
  EXPECT_EQ(Run(find), TaskStatus::Success);
  EXPECT_EQ(command->currentAttackTarget.get(), door);
  // The frame is needed for the door to be gone before the next ray, which then reaches the
  // player.
  eng::Destroy(door);
  Frames(1);
  EXPECT_EQ(Run(find), TaskStatus::Success);
  EXPECT_EQ(command->currentAttackTarget.get(), player);
  row.chaseRange = 3.0f;  // the ray stops short of the player
  // A failed search also clears the attack target; the player found before must not stay in the
  // command.
  EXPECT_EQ(Run(find), TaskStatus::Failure);
  EXPECT_EQ(command->currentAttackTarget.get(), nullptr);
}

TEST_F(ZombieTasksTest, FloorUnderTheTargetDecidesTheFloor) {
  for (float below : {1.5f, 2.0f}) {
    // The floor's top lies exactly at below, and the player hovers 0.5 above it. With 1.5 the
    // player is at 2.0 and still counts as on the same floor, so the ground under it is measured
    // and not its own height.
    eng::GameObject* floor = Block("Floor2", "Untagged", "PhysicStaicBlock", 3.0f, below - 0.1f, 2.0f, 0.2f);
    eng::GameObject* target = Player(3.0f, below + 0.5f);
    Make(target);
    EXPECT_EQ(Run(R"({"task": "IsSameFloorBD"})"), below <= 1.5f ? TaskStatus::Success : TaskStatus::Failure)
        << below;
    eng::Destroy(floor);
    eng::Destroy(zombie);
    Frames(1);
  }
}

TEST_F(ZombieTasksTest, LiftSearchLooksRightThenLeftAndKeepsTheOldTargetOtherwise) {
  eng::GameObject* player = Player(3.0f, 4.0f);
  Make(player);
  eng::GameObject* old = eng::GameObject::Create("Old");
  command->currentMoveToTarget = old;
  // No lift exists yet, so the search fails and must leave the old move target alone.
  EXPECT_EQ(Run(R"({"task": "ZombieSetLiftAsMoveTarget"})"), TaskStatus::Failure);
  EXPECT_EQ(command->currentMoveToTarget.get(), old);
  eng::GameObject* left = Block("LeftLift", "Lift", "Special", -3.0f, 1.0f, 1.0f, 2.0f, true);
  EXPECT_EQ(Run(R"({"task": "ZombieSetLiftAsMoveTarget"})"), TaskStatus::Success);
  EXPECT_EQ(command->currentMoveToTarget.get(), left);
  // The right lift is twice as far away as the left one, yet it wins, because the right side is
  // searched first and distance is not compared.
  eng::GameObject* right = Block("RightLift", "Lift", "Special", 6.0f, 1.0f, 1.0f, 2.0f, true);
  EXPECT_EQ(Run(R"({"task": "ZombieSetLiftAsMoveTarget"})"), TaskStatus::Success);
  EXPECT_EQ(command->currentMoveToTarget.get(), right);

  // The zombie takes only the height of its aim target, y 4, and keeps its own x of 0 though the
  // player stands at 3.
  EXPECT_EQ(Run(R"({"task": "ZombiePortalSameFloorWithAimTarget"})"), TaskStatus::Success);
  EXPECT_FLOAT_EQ(zombie->transform().position().y, 4.0f);
  EXPECT_NEAR(zombie->transform().position().x, 0.0f, 0.05f);
  eng::Destroy(player);
  Frames(1);
  EXPECT_EQ(Run(R"({"task": "ZombiePortalSameFloorWithAimTarget"})"), TaskStatus::Failure)
      << "a gone aim target moves nothing";
}

TEST_F(ZombieTasksTest, TurningTowardsATargetStraightAboveFacesLeft) {
  // Both stand at x 0, so there is no side to turn to and the task settles on left. The zombie
  // starts facing right, which makes the turn visible.
  eng::GameObject* target = Player(0.0f, 3.0f);
  Make(target);
  EXPECT_EQ(Run(R"({"task": "TurnFaceToTargetZombieBD", "fields": {"targetType": 0}})"), TaskStatus::Success);
  EXPECT_FLOAT_EQ(zombie->transform().localScale().x, -1.0f);
  command->aimTarget = nullptr;
  EXPECT_EQ(Run(R"({"task": "TurnFaceToTargetZombieBD", "fields": {"targetType": 0}})"), TaskStatus::Failure);
}

TEST_F(ZombieTasksTest, PlayerAsTargetNeedsAPlayer) {
  Make(nullptr);
  EXPECT_EQ(Run(R"({"task": "ZombieSetPlayerAsTarget"})"), TaskStatus::Failure);
  eng::GameObject* player = Player(2.0f, 0.0f);
  // The hook holds a pointer to an object of this test; the fixture's TearDown resets it.
  ZombieSceneHooks::player = [player] { return player; };
  int found = 0;
  // Run is not used here, because the listener must be registered after the tree is made and
  // before its first frame sends the event.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "ZombieSetPlayerAsTarget"}})", zombie);
  tree->RegisterEvent<eng::Handle<eng::GameObject>>(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY_NO_ALERT),
                                                    [&](eng::Handle<eng::GameObject> who) {
                                                      if (who.get() == player) ++found;
                                                    });
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_EQ(found, 1);
}

TEST_F(ZombieTasksTest, MeleeAttackHitsTheAttackTargetForTheRowAttack) {
  HitTarget* hits = nullptr;
  eng::GameObject* player = Player(1.0f, 0.0f, &hits);
  Make(player);
  command->currentAttackTarget = player;
  EXPECT_EQ(Run(R"({"task": "ZombieAttackTargetBD", "fields": {"attackType": 0}})"), TaskStatus::Success);
  // Both attack types deal the row's attack of 8 and name the zombie as the attacker.
  EXPECT_EQ(Run(R"({"task": "ZombieAttackTargetBD", "fields": {"attackType": 1}})"), TaskStatus::Success);
  EXPECT_EQ(hits->received, (std::vector<int>{8, 8}));
  EXPECT_EQ(hits->attackers, (std::vector<eng::GameObject*>{zombie, zombie}));
}

}  // namespace
}  // namespace zombie_test
