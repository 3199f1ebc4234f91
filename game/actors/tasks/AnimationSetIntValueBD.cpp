/*
 * Writes one integer parameter in a single update, on the animator fetched in OnAwake.
 */
#include "game/actors/tasks/AnimationSetIntValueBD.h"

#include "game/actors/tasks/AnimatorLookup.h"

using eng::bt::TaskStatus;

// An animator added to the object later is not found until OnAwake runs again.
void AnimationSetIntValueBD::OnAwake() { animator = GetComponent<eng::Animator>(); }

TaskStatus AnimationSetIntValueBD::OnUpdate() {
  if (!animator) {
    WarnMissingAnimator("AnimationSetIntValueBD", gameObject());
    return TaskStatus::Failure;
  }
  hashID = eng::Animator::StringToHash(paramaterName);
  animator->SetInteger(hashID, intValue.Value());
  return TaskStatus::Success;
}
