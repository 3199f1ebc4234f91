/*
 * Keeps handles to registered animators and ticks the usable ones with one shared delta, then
 * drops the handles that have gone null.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace eng {

void AnimatorSystem::Register(Animator* animator) { mAnimators.emplace_back(animator); }

void AnimatorSystem::OnAnimators() {
  const float dt = Time::deltaTime();
  // The count is fixed before the loop, so animators appended during a Tick wait; indexing stays
  // valid if the vector reallocates.
  const size_t count = mAnimators.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = mAnimators[i].get();
    if (animator == nullptr || !animator->isActiveAndEnabled()) continue;
    try {
      animator->Tick(dt);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Animator on {} failed: {}", animator->gameObject().name(), e.what()));
    }
  }
  // Erased after the loop, since removal mid-pass would shift the indexes.
  std::erase_if(mAnimators, [](const Handle<Animator>& h) { return !h; });
}

int AnimatorSystem::count() const {
  return static_cast<int>(std::count_if(mAnimators.begin(), mAnimators.end(), [](const Handle<Animator>& h) { return bool(h); }));
}

}  // namespace eng
