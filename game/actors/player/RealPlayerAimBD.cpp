/*
 * Holds the tree at the aim until the weapon is ready again. The clock starts in OnAwake, so even
 * the first aim has to wait out the cool-down.
 */
#include "game/actors/player/RealPlayerAimBD.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"

void RealPlayerAimBD::OnAwake() {
  mObjectHolder = GetComponent<PlayerObjectHolder>();
  mAnimator = GetComponent<eng::Animator>();
  mLastAttackTime = eng::Time::time();
}

void RealPlayerAimBD::OnStart() {
  if (!mAnimator) return;
  for (const auto& parameter : mAnimator->parameters()) {
    // Clears triggers left over from earlier states. This must come before SetTrigger, or the
    // aim's own trigger could be wiped too.
    if (parameter.type == eng::AnimatorControllerParameterType::Trigger) mAnimator->ResetTrigger(parameter.name);
  }
  mAnimator->SetTrigger("playAttackAimTrigger");
}

int RealPlayerAimBD::OnUpdate() {
  auto command = mObjectHolder ? mObjectHolder->CurrentCommand() : nullptr;
  const float coolDown = command && command->weaponMeta ? command->weaponMeta->coolDown : 0.0f;
  const float now = eng::Time::time();
  // With a cool-down of 1.5 and a last attack at 10.0, time 11.5 still runs and 11.6 succeeds.
  if (now - mLastAttackTime > coolDown) {
    mLastAttackTime = now;
    return TASK_SUCCESS;
  }
  return TASK_RUNNING;
}
