#include "tests/game/actors/weapon/WeaponTestFixture.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/framework/QFTimeScale.h"

#include <cmath>

namespace weapon_test {

void WeaponTest::SetUp() {
  ZombieTest::SetUp();
  eng::Physics2D::SetGravity({0.0f, 0.0f});
}

void WeaponTest::TearDown() {
  // A test that stops while paused would otherwise hand its pause to the next one.
  QFTimeScale::ResetInstance();
  ZombieTest::TearDown();
}

eng::GameObject* WeaponTest::Zombie(float x, float y, HitTarget** hits) {
  eng::GameObject* zombie = eng::GameObject::Create("Zombie");
  zombie->SetTag("BadGuy");
  zombie->SetLayer(eng::LayerMask::NameToLayer("Actor"));
  zombie->transform().SetPosition({x, y, 0});
  auto* body = zombie->AddComponent<eng::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  auto* box = zombie->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  box->SetOffset({0.0f, 0.85f});
  HitTarget* target = zombie->AddComponent<HitTarget>();
  // hits is optional; a caller that passes it can read the received damage and attackers later.
  if (hits != nullptr) *hits = target;
  return zombie;
}

std::shared_ptr<eng::Prefab> WeaponTest::Template(const std::string& path) const {
  auto prefab = eng::Resources::Load<eng::Prefab>(path);
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
  // null is still returned to the caller.
  EXPECT_NE(prefab, nullptr) << path << "\n" << mLog->Dump();
  return prefab;
}

std::shared_ptr<eng::Prefab> WeaponTest::Inline(std::string_view json) const {
  auto prefab = eng::Prefab::Parse(json, "test");
  EXPECT_NE(prefab, nullptr) << mLog->Dump();
  return prefab;
}

// Rounds instead of cutting off, so a quotient of 9.9999 gives 10 frames and not 9.
void WeaponTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / DT))); }

}  // namespace weapon_test
