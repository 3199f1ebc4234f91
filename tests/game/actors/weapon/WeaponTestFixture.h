#pragma once

#include "engine/core/GameObject.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Prefab;
}

namespace weapon_test {

using zombie_test::HitTarget;

// The zombie tests' world (layers, shipped tables, a current building, the
// built content) without gravity, so that nothing falls unless a test adds a
// floor and gravity.
class WeaponTest : public zombie_test::ZombieTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A "BadGuy" stand-in on "Actor": a 0.5 x 1.7 box with its feet at (x, y),
  // on a dynamic body without gravity (so triggers see it).
  static eng::GameObject* Zombie(float x, float y, HitTarget** hits = nullptr);
  // The template at a content path; fails the test when it does not load.
  std::shared_ptr<eng::Prefab> Template(const std::string& path) const;
  std::shared_ptr<eng::Prefab> Inline(std::string_view json) const;
  // Steps whole frames until seconds of game time have passed.
  static void Seconds(float seconds);
};

}  // namespace weapon_test
