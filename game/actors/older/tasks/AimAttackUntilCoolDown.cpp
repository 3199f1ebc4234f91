/*
 * Paces attacks: raises the aim trigger once per start, then reports Success when the cool-down
 * has run out. The last attack time survives restarts, so a late start can succeed on its first
 * update.
 */
#include "game/actors/older/tasks/AimAttackUntilCoolDown.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/actors/older/OlderTreeTypes.h"

#include <string>

namespace older {

void AimAttackUntilCoolDown::OnAwake() {
  mAnimator = GetComponent<eng::Animator>();
  mLastAttackTime = eng::Time::time();
  eng::Log::Info("OnAwake called");
}

void AimAttackUntilCoolDown::OnStart() {
  mIsAimTriggered = false;
  eng::Log::Info("Last attack time is : " + std::to_string(mLastAttackTime) +
                 " cool down is: " + std::to_string(vo.Value().attackCoolDown));
}

eng::bt::TaskStatus AimAttackUntilCoolDown::OnUpdate() {
  if (!mIsAimTriggered) {
    mIsAimTriggered = true;
    if (eng::Animator* animator = mAnimator.get()) {
      // Clears leftover triggers, so none raised earlier fires alongside the aim.
      for (const eng::AnimatorControllerParameter& p : animator->parameters()) {
        if (p.type == eng::AnimatorControllerParameterType::Trigger) animator->ResetTrigger(p.nameHash);
      }
      animator->SetTrigger(AIM_TRIGGER);
    }
  }
  const float now = eng::Time::time();
  // With a cool-down of 2 and the last success at 10, time 12 still waits; the first update after
  // it succeeds.
  if (now - mLastAttackTime > vo.Value().attackCoolDown) {
    mLastAttackTime = now;
    return eng::bt::TaskStatus::Success;
  }
  return eng::bt::TaskStatus::Running;
}

}  // namespace older
