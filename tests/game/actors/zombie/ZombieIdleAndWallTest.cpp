// The idle stroll of zombies and the player's static-block test.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/zombie/ZombieIdelWanderBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeFacade.h"
#include "tests/game/actors/zombie/BossTestFixture.h"

#include <cmath>

namespace zombie_test {
namespace {

using eng::bt::TaskStatus;

// One test runs a single wall task on a player, changing what lies between it and its target; the
// other lets a spawned zombie follow its own tree under scripted random draws. In both, the order
// of scene change and frames decides what is measured.
class ZombieIdleAndWallTest : public BossTest {};

TEST_F(ZombieIdleAndWallTest, PlayersRayToAGoneAttackTargetFails) {
  eng::GameObject* player = eng::GameObject::Create("Hero");
  auto* holder = player->AddComponent<PlayerObjectHolder>();
  holder->metaActorProperty = MetaActorAttributeFacade::instance().GetMetaByID("David");
  auto command = std::make_shared<PlayerCommandArgBD>();
  eng::GameObject* target = Block("Zombie", "BadGuy", "Actor", 3.0f, 1.0f, 0.5f, 1.7f);
  command->currentAttackTarget = target;
  holder->SetCurrentCommand(command);
  Block("Wall", "Wall", "PhysicStaicBlock", 2.0f, 0.0f, 0.2f, 3.0f);
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "IsHitDoorOrWallBD", "fields": {"raycastType": 1}}})",
                       player);
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Success) << "the wall lies between";
  target->transform().SetPosition({1.5f, 1.0f, 0.0f});
  // Restart and one frame follow each change, so the status read next comes from a fresh run in
  // the new scene.
  tree->Restart();
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure) << "the target stands before the wall";
  // The target goes back behind the wall before it is destroyed. There the ray would give Success,
  // so the Failure below can only come from the missing target.
  target->transform().SetPosition({3.0f, 1.0f, 0.0f});
  eng::Destroy(target);
  Frames(1);
  tree->Restart();
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure) << "no target, no ray";
}

TEST_F(ZombieIdleAndWallTest, IdleZombieStrollsAndTurnsAwayFromAWall) {
  Ground();
  // The wall covers x -0.6 to -0.4, so a stroll to the left meets it almost at once.
  Block("Wall", "Wall", "PhysicStaicBlock", -0.5f, 1.5f, 0.2f, 3.0f);
  ScriptDraws({}, {});  // every draw its minimum: a 3 s pause, a walk for sure, to the left, for 1 s
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  ZombieObjectHolder* holder = Holder(zombie);
  // At 0.02 s a frame, 100 frames are 2 s, inside the 3 s pause. The next 60 bring it to 3.2 s,
  // during the walk, and 60 more to 4.4 s, past its end at 4 s.
  Frames(100);
  EXPECT_NEAR(zombie->transform().position().x, 0.0f, 0.05f) << "it idles first";
  Frames(60);
  EXPECT_TRUE(holder->IsMoveActorBySpeed);
  EXPECT_GT(zombie->transform().localScale().x, 0.0f) << "the wall on the left turned it right";
  Frames(60);
  EXPECT_FALSE(holder->IsMoveActorBySpeed) << "the stroll is over";
  const float x = zombie->transform().position().x;
  // Nearly the whole second of walking goes to the right, so x ends close to one second of
  // moveSpeed in spite of the start to the left.
  EXPECT_NEAR(x, holder->metaActorProperty->moveSpeed * 1.0f, 0.2f);
  Frames(20);
  EXPECT_NEAR(zombie->transform().position().x, x, 0.05f);
}

}  // namespace
}  // namespace zombie_test
