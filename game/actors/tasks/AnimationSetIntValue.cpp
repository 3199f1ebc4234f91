/*
 * Writes one integer animator parameter in a single update, on the animator that OnStart resolved
 * through mLookup.
 */
#include "game/actors/tasks/AnimationSetIntValue.h"

using eng::bt::TaskStatus;

TaskStatus AnimationSetIntValue::OnUpdate() {
  eng::Animator* animator = mLookup.animator();
  if (animator == nullptr) {
    WarnMissingAnimator("AnimationSetIntValue", gameObject());
    return TaskStatus::Failure;
  }
  // Hashed on each update, so a shared paramaterName that has changed takes effect on the next
  // run.
  hashID = eng::Animator::StringToHash(paramaterName.Value());
  animator->SetInteger(hashID, intValue.Value());
  return TaskStatus::Success;
}

void AnimationSetIntValue::OnReset() {
  // Values of the task's own; a shared variable belongs to the tree.
  if (!targetGameObject.IsShared()) targetGameObject.Clear();
  if (!paramaterName.IsShared()) paramaterName.SetValue("");
  if (!intValue.IsShared()) intValue.SetValue(0);
}
