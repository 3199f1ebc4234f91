#pragma once

#include "engine/bt/Action.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Eats one of the command's item.
class EatItemActionBD : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
