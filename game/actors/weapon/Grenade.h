#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
}

// A thrown grenade (or pipe bomb). Each time it becomes active its fuse of
// countDown seconds of game time burns; then an area hit of HIT_RANGE
// against "BadGuy" objects, one of its explosion effects at its position
// raised by explodeOffseY, and it stops and goes inactive.
//
// Template fields: "attackValue", "countDown", "ExplodeEffectPrefabArray"
// (template paths), "explodeOffseY".
class Grenade : public eng::Component, public IThrowableObject {
 public:
  static constexpr float HIT_RANGE = 1.5f;

  void ReadFields(const eng::PrefabFields& fields) override;

  void thrower(eng::GameObject* by) override { mThrower = by; }
  float throwStrength() const override { return 11.0f; }
  float torqueStrength() const override { return 10.0f; }

  int attackValue = 60;
  float countDown = 2.0f;
  std::vector<std::shared_ptr<eng::Prefab>> ExplodeEffectPrefabArray;
  float explodeOffseY = 0.0f;

 protected:
  void OnEnable() override;

 private:
  eng::Coroutine StartCountDown();

  eng::Handle<eng::GameObject> mThrower;
};
