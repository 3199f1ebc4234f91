#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"

#include <memory>

namespace eng {
class Collision2D;
class Prefab;
}  // namespace eng

// A thrown fire bottle: on its first collision with anything but its thrower
// it bursts into a fire burst (a MolotovBulletGroup) and a burst effect and
// is destroyed.
//
// Template fields: "BulletPrefab", "ExplodeEffectPrefab" (template paths).
class ThrowableItemMolotov : public eng::Component, public IThrowableObject {
 public:
  void ReadFields(const eng::PrefabFields& fields) override;

  void thrower(eng::GameObject* by) override { mThrower = by; }
  float throwStrength() const override { return 11.0f; }
  float torqueStrength() const override { return 10.0f; }

  std::shared_ptr<eng::Prefab> BulletPrefab;
  std::shared_ptr<eng::Prefab> ExplodeEffectPrefab;

 protected:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  eng::Handle<eng::GameObject> mThrower;
  bool mIsBurst = false;  // several contacts may arrive in one step
};
