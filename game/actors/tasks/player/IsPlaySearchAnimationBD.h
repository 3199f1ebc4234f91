#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Success when the searched object asks for the search animation.
class IsPlaySearchAnimationBD : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
