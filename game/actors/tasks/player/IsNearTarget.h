#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Success within the command's stop distance of its target, horizontally.
class IsNearTarget : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
