#pragma once

#include "engine/anim/Animator.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/player/RealTaskActionBase.h"

// Plays the aim and succeeds once the weapon's cool-down since the previous
// successful aim has passed.
class RealPlayerAimBD : public RealTaskActionBase {
 public:
  static constexpr const char* ID = "WWJfFCwMFgAOVYMv";

  void OnAwake() override;
  void OnStart() override;
  int OnUpdate() override;
  std::string GetID() const override { return ID; }

  float mLastAttackTime = 0.0f;

 private:
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<PlayerObjectHolder> mObjectHolder;
};
