#pragma once

#include "engine/anim/Animator.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The animator a task drives: that of a target object (the tree's own object
// when the target is empty), looked up again only when the target changes.
class AnimatorLookup {
 public:
  void Resolve(const eng::bt::Shared<eng::Handle<eng::GameObject>>& target, eng::GameObject& own);
  eng::Animator* animator() const { return mAnimator.get(); }

 private:
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<eng::GameObject> mPrevGameObject;
  bool mResolved = false;
};

// The warning of a task whose object has no animator; the task then fails.
void WarnMissingAnimator(const char* task, const eng::GameObject& object);
