#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Success within the weapon's attack range of the target, horizontally.
class IsInAttackRange : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
