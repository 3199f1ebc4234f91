/*
 * Finds a task's animator and holds it by handle; tasks call Resolve on start and read animator()
 * on update.
 */
#include "game/actors/tasks/AnimatorLookup.h"

#include "engine/core/Log.h"

#include <string>

void AnimatorLookup::Resolve(const eng::bt::Shared<eng::Handle<eng::GameObject>>& target, eng::GameObject& own) {
  eng::GameObject* object = target.IsEmpty() ? &own : target.Get()->get();
  // The same object keeps the earlier result, even when that lookup found no animator.
  if (mResolved && mPrevGameObject.get() == object) return;
  mResolved = true;
  mPrevGameObject = object;
  mAnimator = object->GetComponent<eng::Animator>();
}

void WarnMissingAnimator(const char* task, const eng::GameObject& object) {
  eng::Log::Warning(std::string(task) + ": no animation state machine on " + object.name());
}
