#pragma once

namespace eng {

// Registers Animator for object templates and the animation asset kinds
// (AnimationClip, AnimatorController) with Resources.
void RegisterAnimationComponents();

}  // namespace eng
