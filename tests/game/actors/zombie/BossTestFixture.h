#pragma once

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <memory>
#include <string>
#include <vector>

class ZombieCommandArgBD;

namespace zombie_test {

// A "GoodGuy" actor with a holder, as the player is: hits reach it through
// its tree's RECEIVE_HIT_INFO and take its blood.
class GoodGuyHolder final : public ActorBTObjectHolderBasic {
 public:
  bool IsDead() override { return blood <= 0; }

  int blood = 100;
  std::vector<int> received;
};

// Boss and special zombies taken from their shipped templates.
class BossTest : public ZombieTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The player: a GoodGuyHolder with the hero row "David", a body without
  // gravity, feet at (x, y); it is also the scene's player.
  GoodGuyHolder* Survivor(float x, float y = 0.0f);
  // The actor of the template at x without its own tree, set up, with a
  // CHASE_ATTACK on target whose attack target is target too. Bosses get a
  // record first.
  ZombieObjectHolder* Bare(const std::string& path, float x, eng::GameObject* target);
  // A ground slab under x -20 to 20 at y 0.
  static void Ground();

  std::shared_ptr<ZombieCommandArgBD> command;
};

}  // namespace zombie_test
