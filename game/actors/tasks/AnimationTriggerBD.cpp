/*
 * Fires one trigger in a single update, on the animator fetched in OnAwake.
 */
#include "game/actors/tasks/AnimationTriggerBD.h"

#include "game/actors/tasks/AnimatorLookup.h"

using eng::bt::TaskStatus;

void AnimationTriggerBD::OnAwake() { animator = GetComponent<eng::Animator>(); }

TaskStatus AnimationTriggerBD::OnUpdate() {
  if (!animator) {
    WarnMissingAnimator(typeName().c_str(), gameObject());
    return TaskStatus::Failure;
  }
  for (const eng::AnimatorControllerParameter& parameter : animator->parameters()) {
    // Parameters of other types keep their values.
    if (parameter.type == eng::AnimatorControllerParameterType::Trigger) animator->ResetTrigger(parameter.nameHash);
  }
  // This must come after the loop, which would otherwise clear the new trigger too.
  animator->SetTrigger(AnimationConfig::Name(trigger));
  return TaskStatus::Success;
}
