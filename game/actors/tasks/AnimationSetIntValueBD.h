#pragma once

#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/Handle.h"

#include <string>

// Sets the integer parameter paramaterName of its own object's animator to intValue.
class AnimationSetIntValueBD : public eng::bt::Action {
 public:
  std::string paramaterName;
  eng::bt::Shared<int> intValue;
  eng::Handle<eng::Animator> animator;
  int hashID = 0;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
};
