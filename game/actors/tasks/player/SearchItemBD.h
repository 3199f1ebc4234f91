#pragma once

#include "engine/bt/Action.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Uses the searched object; Failure when it is gone.
class SearchItemBD : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
