/*
 * Tests the brain's command stack and the command records it holds, without spawning a player. The
 * first three tests build a PlayerBrainBD directly, push records into it, and pop them in the
 * order a behaviour tree would run them. The thing under test there is the keep flag: whether the
 * interrupted command stays under the new one and comes back as the same record. The last test
 * leaves the brain out and asks single records for their target position and whether that target
 * still counts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/IInteractiveable.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "tests/game/actors/ActorTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"

#include <memory>
#include <vector>

using COMMAND_TYPE = PlayerCommandArgBD::COMMAND_TYPE;
using TARGET_KIND = PlayerCommandArgBD::TARGET_KIND;
using TARGET_TYPE = PlayerCommandArgBD::TARGET_TYPE;
using eng::bt::TaskStatus;

namespace {

// Sets the type and leaves the other fields at their defaults, which is enough for the stack tests
// since they compare types and record identity.
std::shared_ptr<PlayerCommandArgBD> Command(COMMAND_TYPE type) {
  auto c = std::make_shared<PlayerCommandArgBD>();
  c->commandType = type;
  return c;
}

// A search item has to be both a component on an object and an IInteractiveable. Interactive is
// empty because the test hands it to a record and never uses it.
class Searchable final : public eng::Component, public IInteractiveable {
 public:
  float InteractiveRange() const override { return 0.8f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  void Interactive(eng::GameObject*) override {}
};

using PlayerCommandStackTest = ActorTest;

TEST_F(PlayerCommandStackTest, PushesReplaceThePendingCommandsAndMayKeepTheRunningOne) {
  struct Case {
    const char* name;
    bool running;           // an ATTACK was popped before
    bool secondPush;        // a MOVE is pushed first, without keeping
    bool keep;              // the last push (USE_ITEM) keeps the running command
    std::vector<COMMAND_TYPE> pops;  // until the stack is empty
  };
  const Case cases[] = {
      {"keep while attacking", true, false, true, {COMMAND_TYPE::USE_ITEM, COMMAND_TYPE::ATTACK}},
      {"no keep while attacking", true, false, false, {COMMAND_TYPE::USE_ITEM}},
      {"keep while idle", false, false, true, {COMMAND_TYPE::USE_ITEM}},
      {"two pushes in one frame", true, true, true, {COMMAND_TYPE::USE_ITEM, COMMAND_TYPE::ATTACK}},
      {"two pushes, no keep", false, true, false, {COMMAND_TYPE::USE_ITEM}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerBrainBD brain;
    auto attack = Command(COMMAND_TYPE::ATTACK);
    // Popping is what makes the attack the running command; a push alone leaves it pending. The
    // OnUpdate here uses up the Success owed to this push, so the checks below see the later
    // pushes alone.
    if (c.running) {
      brain.PushNewCommand(attack, false);
      ASSERT_EQ(brain.PopAndRunNextCommand(), attack);
      ASSERT_EQ(brain.OnUpdate(), TaskStatus::Success);
    }
    if (c.secondPush) brain.PushNewCommand(Command(COMMAND_TYPE::MOVE), false);
    brain.PushNewCommand(Command(COMMAND_TYPE::USE_ITEM), c.keep);
    // At most the newest command plus the one kept beneath it, even after two pushes in one frame.
    EXPECT_LE(brain.commandStack().size(), 2u);
    EXPECT_EQ(brain.OnUpdate(), TaskStatus::Success) << "once per push";
    EXPECT_EQ(brain.OnUpdate(), TaskStatus::Failure);
    std::vector<COMMAND_TYPE> popped;
    // Pops come from the top, so USE_ITEM is seen before the kept ATTACK. The loop ends on the
    // null pop, and that same pop clears runningCommand, which is checked after the loop.
    while (auto next = brain.PopAndRunNextCommand()) {
      popped.push_back(next->commandType);
      if (next->commandType == COMMAND_TYPE::ATTACK) {
        EXPECT_EQ(next, attack) << "the same record resumes";
      }
    }
    EXPECT_EQ(popped, c.pops);
    EXPECT_EQ(brain.runningCommand(), nullptr) << "an empty pop leaves nothing to re-push";
  }
}

TEST_F(PlayerCommandStackTest, AStaggerDuringAStaggerKeepsTheCommandItInterrupted) {
  for (const bool attacking : {true, false}) {
    SCOPED_TRACE(attacking ? "while attacking" : "while idle");
    PlayerBrainBD brain;
    auto attack = Command(COMMAND_TYPE::ATTACK);
    if (attacking) {
      brain.PushNewCommand(attack, false);
      ASSERT_EQ(brain.PopAndRunNextCommand(), attack);
    }
    // With an attack running, this leaves ATTACK below BEATEN, and the pop makes BEATEN the
    // running command while ATTACK still waits.
    brain.PushNewCommand(Command(COMMAND_TYPE::BEATEN), true);
    ASSERT_EQ(brain.PopAndRunNextCommand()->commandType, COMMAND_TYPE::BEATEN);
    auto second = Command(COMMAND_TYPE::BEATEN);
    // The running command is now the first stagger, yet keeping must not put it back. From a
    // waiting ATTACK the stack becomes ATTACK, second; after second is popped, the attack alone is
    // left. In the idle case nothing is left.
    brain.PushNewCommand(second, true);
    EXPECT_EQ(brain.PopAndRunNextCommand(), second);
    std::vector<std::shared_ptr<PlayerCommandArgBD>> after;
    while (auto next = brain.PopAndRunNextCommand()) after.push_back(next);
    if (attacking) {
      ASSERT_EQ(after.size(), 1u) << "the first stagger is not played again";
      EXPECT_EQ(after[0], attack) << "the attack resumes";
    } else {
      EXPECT_TRUE(after.empty()) << "idle follows";
    }
  }
}

TEST_F(PlayerCommandStackTest, APushWithoutARecordOnlyClearsAndKeeps) {
  PlayerBrainBD brain;
  auto attack = Command(COMMAND_TYPE::ATTACK);
  brain.PushNewCommand(attack, false);
  brain.PopAndRunNextCommand();
  brain.PushNewCommand(Command(COMMAND_TYPE::MOVE), false);
  // The pending MOVE is dropped, the popped attack is put back because of the keep flag, and no
  // null entry is added, so the size is 1 and not 2.
  brain.PushNewCommand(nullptr, true);
  ASSERT_EQ(brain.commandStack().size(), 1u);
  EXPECT_EQ(brain.commandStack()[0], attack);
}

TEST_F(PlayerCommandStackTest, TargetPointAndTargetValidityByKind) {
  eng::GameObject* enemy = eng::GameObject::Create("Enemy");
  enemy->transform().SetPosition({3.0f, 0.5f, 0.0f});
  auto* target = enemy->AddComponent<PlayerTestTarget>();
  eng::GameObject* chest = eng::GameObject::Create("Chest");
  chest->transform().SetPosition({-2.0f, 0.0f, 0.0f});
  auto* searchable = chest->AddComponent<Searchable>();

  PlayerCommandArgBD attack;
  attack.targetKind = TARGET_KIND::ATTACK;
  attack.currentAttackTarget = enemy;
  EXPECT_EQ(attack.TargetPosV3(), (eng::Vector3{3.0f, 0.5f, 0.0f}));
  EXPECT_TRUE(attack.IsHaveCommandTarget());
  // The enemy object still exists, so the answer has to come from its blood and not from the
  // pointer alone.
  target->blood = 0;
  EXPECT_FALSE(attack.IsHaveCommandTarget()) << "a dead enemy";

  PlayerCommandArgBD move;
  move.targetKind = TARGET_KIND::MOVE;
  move.targetType = TARGET_TYPE::POS;
  move.moveAimPosV3 = {1.5f, 0.2f, 0.0f};
  EXPECT_EQ(move.TargetPosV3(), (eng::Vector3{1.5f, 0.2f, 0.0f}));
  EXPECT_TRUE(move.IsHaveCommandTarget());
  // The record still holds the point set above, but this type asks for a transform and none was
  // given, so the stale point must not make the target valid.
  move.targetType = TARGET_TYPE::TRANSFROM;
  EXPECT_FALSE(move.IsHaveCommandTarget());

  PlayerCommandArgBD explore;
  explore.targetKind = TARGET_KIND::EXPLORE;
  explore.moveAimTarget = &chest->transform();
  explore.SetSearchItem(searchable, chest);
  EXPECT_EQ(explore.TargetPosV3(), (eng::Vector3{-2.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(explore.IsHaveCommandTarget());
  // Destroyed at once, so the next lines see the record with its target already gone. From here
  // chest and searchable dangle; only the record may be asked, and it answers with null and the
  // zero vector.
  eng::DestroyImmediate(chest);
  EXPECT_FALSE(explore.IsHaveCommandTarget()) << "a destroyed searched object ends the command";
  EXPECT_EQ(explore.GetSearchItem(), nullptr);
  EXPECT_EQ(explore.TargetPosV3(), eng::Vector3::zero());
}

}  // namespace
