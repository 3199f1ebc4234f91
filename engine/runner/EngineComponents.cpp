/*
 * Calls one registration function for each component header included here, so callers need a
 * single entry point. A new engine area with components needs both its include and its call added
 * to this list.
 */
#include "engine/runner/EngineComponents.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/bt/BehaviorTreeComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"

namespace eng {

void RegisterEngineComponents() {
  RegisterRenderComponents();
  RegisterInputComponents();
  RegisterPhysicsComponents();
  RegisterUiComponents();
  bt::RegisterBehaviorTreeComponents();
  RegisterAnimationComponents();
  RegisterAudioComponents();
  RegisterVideoComponents();
}

}  // namespace eng
