#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"

#include <vector>

namespace eng {

class Animator;

// Advances every active and enabled animator once a frame in the animator
// slot (after tweens, before rendering), on scaled frame time, in the order
// they woke. Animators that wake during the pass first run in the next frame.
// What a single animator throws is logged; the others still run.
class AnimatorSystem final : public FrameSystem {
 public:
  void OnAnimators() override;

  // Called by Animator when it wakes.
  void Register(Animator* animator);
  // Animators known and not yet destroyed.
  int count() const;

 private:
  std::vector<Handle<Animator>> mAnimators;
};

}  // namespace eng
