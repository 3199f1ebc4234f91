#pragma once

#include "engine/bt/Action.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
}

// The witch's sleep and wake: it starts awake or asleep at random, and each
// tick flips the state and shows it through the animation flag "isSober".
class WitchSwitchSleepSober final : public eng::bt::Action {
 public:
  static constexpr const char* SOBER_FLAG = "isSober";

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

  bool IsSober = false;

 private:
  eng::Handle<eng::Animator> mAnimator;
};
