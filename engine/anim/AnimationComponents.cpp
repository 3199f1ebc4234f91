/*
 * Hands the animation types to the engine's registries, the component under the string "Animator"
 * and the two asset kinds by type alone.
 */
#include "engine/anim/AnimationComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"

namespace eng {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  Resources::RegisterKind<AnimationClip>();
  Resources::RegisterKind<AnimatorController>();
}

}  // namespace eng
