/*
 * Draws a random integer between two bounds on each update and writes it to the animator that
 * OnStart resolved.
 */
#include "game/actors/tasks/AnimationSetRandomIntValue.h"

#include "engine/core/Random.h"

using eng::bt::TaskStatus;

TaskStatus AnimationSetRandomIntValue::OnUpdate() {
  eng::Animator* animator = mLookup.animator();
  if (animator == nullptr) {
    WarnMissingAnimator("AnimationSetRandomIntValue", gameObject());
    return TaskStatus::Failure;
  }
  const int low = min.Value();
  const int high = max.Value();
  hashID = eng::Animator::StringToHash(paramaterName.Value());
  // Range leaves out its upper bound: min 1 and max 3 give 1 or 2, while inclusive passes 4 as the
  // bound and so can also give 3.
  animator->SetInteger(hashID, eng::Random::Range(low, inclusive ? high + 1 : high));
  return TaskStatus::Success;
}

void AnimationSetRandomIntValue::OnReset() {
  // Values of the task's own; a shared variable belongs to the tree.
  if (!targetGameObject.IsShared()) targetGameObject.Clear();
  if (!paramaterName.IsShared()) paramaterName.SetValue("");
  if (!min.IsShared()) min.SetValue(0);
  if (!max.IsShared()) max.SetValue(0);
  inclusive = false;
}
