#pragma once

#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/core/Handle.h"
#include "game/actors/AnimationConfig.h"

// Clears every trigger of its own object's animator, then sets the one named
// after trigger, so an earlier trigger not yet taken cannot fire after it.
class AnimationTriggerBD : public eng::bt::Action {
 public:
  AnimationConfig::TRIGGER trigger = AnimationConfig::TRIGGER::playBeatenTrigger;
  eng::Handle<eng::Animator> animator;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
};
