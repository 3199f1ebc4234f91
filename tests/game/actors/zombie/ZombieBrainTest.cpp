// The command stack and the perception round of a zombie built from its
// template.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "game/actors/BDConfig.h"
#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <vector>

namespace zombie_test {
namespace {

using Command = ZombieCommandArgBD::COMMAND_TYPE;

class ZombieBrainTest : public ZombieTest {
 protected:
  // A zombie whose tree runs, with its brain.
  ZombieBrainBD* Brain(eng::GameObject* zombie) {
    // One frame starts the tree, and its first perception may run then, so whatever the zombie
    // should see has to be placed before this call. The result is null when there is no tree or no
    // Brain task, and callers must check it.
    Frames(1);
    auto* tree = zombie->GetComponent<eng::bt::BehaviorTree>();
    return tree != nullptr ? dynamic_cast<ZombieBrainBD*>(tree->FindTask("Brain")) : nullptr;
  }
  // Lists the commands from the top of the stack down, changing the brain as it goes: each pop
  // makes that command current. The null pop that ends the loop leaves no current command.
  static std::vector<Command> PopAll(ZombieBrainBD& brain) {
    std::vector<Command> out;
    for (auto c = brain.PopAndRunNextCommand(); c; c = brain.PopAndRunNextCommand()) out.push_back(c->commandType);
    return out;
  }
};

TEST_F(ZombieBrainTest, SightingsPushTheirPairOnTopOfOlderCommands) {
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  ZombieBrainBD* brain = Brain(zombie);
  ASSERT_NE(brain, nullptr) << mLog->Dump();
  eng::GameObject* enemy = eng::GameObject::Create("Enemy");
  auto* tree = zombie->GetComponent<eng::bt::BehaviorTree>();
  brain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::BEATEN, nullptr));
  tree->SendEvent(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY), eng::Handle<eng::GameObject>(enemy));
  tree->SendEvent(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY_NO_ALERT), eng::Handle<eng::GameObject>(enemy));
  // Reads from the last push to the first. The second event pushed CHASE_ATTACK and then BREAK,
  // the first CHASE_ATTACK and then ALERT, and the BEATEN pushed before both lies at the bottom.
  EXPECT_EQ(PopAll(*brain), (std::vector<Command>{Command::BREAK, Command::CHASE_ATTACK, Command::ALERT,
                                                  Command::CHASE_ATTACK, Command::BEATEN}));
  EXPECT_EQ(brain->CurrentCommand(), nullptr);
}

TEST_F(ZombieBrainTest, ManyPushesBetweenTwoTicksInterruptOnce) {
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  ZombieBrainBD* brain = Brain(zombie);
  ASSERT_NE(brain, nullptr);
  // Null commands are enough, since the test looks at the interrupt signal and not at what is on
  // the stack.
  brain->PushNewCommand(nullptr);
  brain->PushNewCommand(nullptr);
  // OnUpdate is called by hand as two ticks. The first reports the pending interrupt and uses it
  // up, so the second finds none, though there were two pushes.
  EXPECT_EQ(brain->OnUpdate(), eng::bt::TaskStatus::Success);
  EXPECT_EQ(brain->OnUpdate(), eng::bt::TaskStatus::Failure);
}

// Perception from a zombie facing left at x 0 (view range 5 for Z001).
struct Sight {
  const char* what;
  float leftX;   // 0: none
  float rightX;  // 0: none
  const char* blockTag;  // a static block at x 1 (nullptr: none)
  const char* expected;  // sighted object's name, nullptr for none
};

// Takes the parameter through the interface because the Brain helper already comes from a test
// fixture.
class ZombieSightTest : public ZombieBrainTest, public ::testing::WithParamInterface<Sight> {};

TEST_P(ZombieSightTest, SeesTheFirstEnemyRightThenLeft) {
  const Sight& s = GetParam();
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  // A negative x scale turns the zombie to the left, so a player at x 3 is behind its back. It is
  // still expected to be seen: left and right mean world directions here, not the facing.
  zombie->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  if (s.leftX != 0.0f) Player(s.leftX, 0.0f)->SetName("Left");
  // Since 0 stands for nobody, a case cannot place a player at x 0.
  if (s.rightX != 0.0f) Player(s.rightX, 0.0f)->SetName("Right");
  // Centred on x 1 with a width of 0.2, the block fills 0.9 to 1.1, between the zombie and a
  // player at 3. Its height of 2 around y 1 reaches down to the floor, so there is no gap to see
  // through.
  if (s.blockTag != nullptr) Block("Block", s.blockTag, "PhysicStaicBlock", 1.0f, 1.0f, 0.2f, 2.0f);
  ZombieBrainBD* brain = Brain(zombie);
  ASSERT_NE(brain, nullptr);
  Frames(1);  // the idle branch's perception round
  auto pushed = brain->PopAndRunNextCommand();  // ALERT on top
  if (s.expected == nullptr) {
    EXPECT_EQ(pushed, nullptr) << s.what;
    return;
  }
  ASSERT_NE(pushed, nullptr) << s.what << mLog->Dump();
  EXPECT_EQ(pushed->commandType, Command::ALERT) << s.what;
  ASSERT_NE(pushed->aimTarget.get(), nullptr) << s.what;
  EXPECT_EQ(pushed->aimTarget->name(), s.expected) << s.what;
}

// The range is 5, so 1 to 3 lie inside it and 6 outside on either side. The three block cases
// differ in the tag alone: Door and Wall hide the player, an untagged crate does not. In the first
// case the left player at distance 1 loses to the right one at 3, which shows that side goes
// before distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieSightTest,
    ::testing::Values(Sight{"right first, though the left one is nearer", -1.0f, 3.0f, nullptr, "Right"},
                      Sight{"only left", -2.0f, 0.0f, nullptr, "Left"},
                      Sight{"behind a door", 0.0f, 3.0f, "Door", nullptr},
                      Sight{"behind a wall", 0.0f, 3.0f, "Wall", nullptr},
                      Sight{"behind a crate", 0.0f, 3.0f, "Untagged", "Right"},
                      Sight{"out of view range", -6.0f, 6.0f, nullptr, nullptr}));

}  // namespace
}  // namespace zombie_test
