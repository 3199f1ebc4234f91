/*
 * Toggles IsSober, which IsDuringSober reads, on each update; the state drawn at awake reaches the
 * animator only through the first toggle.
 */
#include "game/actors/tasks/zombie/WitchSwitchSleepSober.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

void WitchSwitchSleepSober::OnAwake() {
  IsSober = eng::Random::Range(0.0f, 1.0f) < 0.5f;
  mAnimator = GetComponent<eng::Animator>();
}

eng::bt::TaskStatus WitchSwitchSleepSober::OnUpdate() {
  IsSober = !IsSober;
  if (mAnimator) mAnimator->SetBool(SOBER_FLAG, IsSober);
  return eng::bt::TaskStatus::Success;
}
