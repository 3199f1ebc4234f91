// A two-floor building with a lift and a closed door: a zombie spots the
// player, is alerted, chases, breaks the door on its way to the lift, rides
// up and hits the player on the upper floor.
#include "engine/core/Transform.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <vector>

namespace zombie_test {
namespace {

// With the building's own door template, or a stand-in door of 16 blood.
class ZombieDoorLiftTest : public ZombieTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ZombieDoorLiftTest, AlertChaseBreakTheDoorRideTheLiftAndHit) {
  const bool realDoor = GetParam();
  Block("Ground", "Untagged", "PhysicStaicBlock", 5.0f, -0.1f, 20.0f, 0.2f);
  Block("UpperFloor", "Untagged", "PhysicStaicBlock", 9.0f, 3.9f, 10.0f, 0.2f);
  eng::GameObject* door = nullptr;
  SceneDoorStuff* sceneDoor = nullptr;
  if (realDoor) {
    door = Spawn("Prefab/Building/DoorLeft", 3.0f, 0.0f);
    ASSERT_NE(door, nullptr);
    sceneDoor = door->GetComponent<SceneDoorStuff>();
    sceneDoor->FirstTimeCreate();
  } else {
    door = Block("Door", "Door", "PhysicStaicBlock", 3.0f, 1.25f, 0.3f, 2.5f);
    HitTarget* doorBlood = door->AddComponent<HitTarget>();
    doorBlood->blood = 16;  // two hits of Z001
    doorBlood->destroyWhenDead = true;
  }
  Block("Lift", "Lift", "Special", 6.0f, 1.25f, 1.0f, 2.5f, true);
  HitTarget* playerHits = nullptr;
  eng::GameObject* player = Player(-3.0f, 0.0f, &playerHits);
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  eng::Handle<eng::GameObject> doorHandle = door;

  std::vector<int> commands;
  bool movedUp = false;
  int frames = 0;
  for (; frames < 3000 && playerHits->received.empty(); ++frames) {
    Frames(1);
    const int now = CommandOf(zombie);
    if (commands.empty() || commands.back() != now) commands.push_back(now);
    if (!movedUp && now == 3) {
      player->transform().SetPosition({9.0f, 4.0f, 0.0f});  // the player went upstairs
      movedUp = true;
    }
  }
  ASSERT_FALSE(playerHits->received.empty()) << "after " << frames << " frames, commands seen " << commands.size()
                                             << mLog->Dump();
  EXPECT_EQ(commands, (std::vector<int>{1, 2, 3}));
  if (realDoor) {
    EXPECT_TRUE(sceneDoor->isBroken()) << "the door was broken on the way";
  } else {
    EXPECT_EQ(doorHandle.get(), nullptr) << "the door was broken on the way";
  }
  EXPECT_NEAR(zombie->transform().position().y, 4.0f, 0.1f);
  EXPECT_EQ(playerHits->received.front(), 8);
  EXPECT_EQ(playerHits->attackers.front(), zombie);
}

INSTANTIATE_TEST_SUITE_P(Doors, ZombieDoorLiftTest, ::testing::Bool());

}  // namespace
}  // namespace zombie_test
