#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Failure only for a gun whose ammunition is not in the bag.
class IsHaveBullet : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
