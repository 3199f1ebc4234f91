#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"

namespace eng {
class Animator;
}

// A thrown glow stick. Each time it becomes active it glows ("duringGlow")
// for countDown seconds of game time, fades ("glowEnding") for FADE_SECONDS,
// then stops and goes inactive.
//
// Template field: "countDown".
class ThrowableItemGlowStick : public eng::Component, public IThrowableObject {
 public:
  static constexpr const char* GLOW_TRIGGER = "duringGlow";
  static constexpr const char* END_TRIGGER = "glowEnding";
  static constexpr float FADE_SECONDS = 2.0f;

  void ReadFields(const eng::PrefabFields& fields) override;

  void thrower(eng::GameObject* by) override { mThrower = by; }
  float throwStrength() const override { return 15.0f; }
  float torqueStrength() const override { return 55.0f; }

  float countDown = 20.0f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  eng::Coroutine StartCountDown();

  eng::Handle<eng::GameObject> mThrower;
  eng::Handle<eng::Animator> mAnimator;
};
