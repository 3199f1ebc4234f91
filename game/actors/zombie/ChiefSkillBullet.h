#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"

#include <memory>

namespace eng {
class Prefab;
}

// The boss skill bullet. On its first contact with the scene's blocks or a
// "GoodGuy" actor it takes a BulletPrefab burst from the pool at its
// position, gives it its thrower, explodes it and is destroyed. Other actors
// (its own boss, the zombies of the wave) and effects let it fly on.
//
// Template fields: "BulletPrefab" (template path).
class ChiefSkillBullet : public eng::Component, public IThrowableObject {
 public:
  void thrower(eng::GameObject* thrower) override { mThrower = thrower; }
  float throwStrength() const override { return 11.0f; }
  float torqueStrength() const override { return 0.0f; }

  // Whether a contact with other sets the bullet off.
  static bool IsBurstContact(const eng::GameObject& other);

  void ReadFields(const eng::PrefabFields& fields) override;

  std::shared_ptr<eng::Prefab> BulletPrefab;

 protected:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void OnContact(eng::GameObject* other);

  eng::Handle<eng::GameObject> mThrower;
  bool mIsBurst = false;
};
