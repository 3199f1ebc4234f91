#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/data/rules/IAttackableObject.h"
#include "tests/game/actors/ActorTestFixture.h"

#include <memory>
#include <string>
#include <vector>

class BuildingVo;
class HitInfoData;
class ZombieObjectHolder;

namespace zombie_test {

// Anything that takes hits in the zombie tests: the player's stand-in, a
// door, a road block. It counts blood and is destroyed at 0 when asked to.
class HitTarget final : public eng::Component, public IAttackableObject {
 public:
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  bool IsDead() override { return blood <= 0; }
  eng::GameObject* target() override { return &gameObject(); }

  int blood = 1000;
  bool destroyWhenDead = false;
  std::vector<int> received;
  std::vector<eng::GameObject*> attackers;
};

// Random draws the test chooses, in order; then the built-in generator.
void ScriptDraws(std::vector<int> ints, std::vector<float> floats = {});

// The actor tests with the shipped tables, the game's layers, a current
// building, the built content as resource root (or the fixtures), and
// actors passing through each other.
class ZombieTest : public ActorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  BuildingVo& building() const;

  // A static block of the size, centred at (x, y), on the layer, tagged.
  static eng::GameObject* Block(const char* name, const char* tag, const char* layer, float x, float y, float w,
                                float h, bool trigger = false);
  // The player's stand-in: "GoodGuy" on "Actor", standing with its feet at (x, y).
  static eng::GameObject* Player(float x, float y, HitTarget** hits = nullptr);
  // An actor from its content template at (x, y), feet on the ground.
  eng::GameObject* Spawn(const std::string& path, float x, float y) const;
  static ZombieObjectHolder* Holder(eng::GameObject* actor);
  // The main camera of the side-view screenshots, centred on height y,
  // showing `size` units above and below it.
  static void SideCamera(float y, float size, eng::Color background);
  // A painted line from (x0, y0) to (x1, y1) in the world.
  static void Line(float x0, float y0, float x1, float y1, float width, eng::Color colour);
  // The command type of the holder's current command (-1 without one).
  static int CommandOf(eng::GameObject* actor);
};

}  // namespace zombie_test
