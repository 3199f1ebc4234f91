#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/Handle.h"
#include "game/actors/ActorAttributeData.h"

namespace eng {
class Animator;
}

namespace older {

// Raises the aiming trigger, then waits until the attack cool-down has passed
// since the previous Success (or the task's wake). Running until then.
class AimAttackUntilCoolDown : public eng::bt::Action {
 public:
  static constexpr const char* AIM_TRIGGER = "playAttackAimTrigger";

  eng::bt::Shared<ActorAttributeData> vo;

  void OnAwake() override;
  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  eng::Handle<eng::Animator> mAnimator;
  float mLastAttackTime = 0.0f;
  bool mIsAimTriggered = false;  // the cool-down flag: the trigger went out since the start
};

}  // namespace older
