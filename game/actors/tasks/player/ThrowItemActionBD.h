#pragma once

#include "engine/bt/Action.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Throws the command's item from the throw anchor, forward and up, and takes
// one of it from the bag. Without a template nothing happens.
class ThrowItemActionBD : public eng::bt::Action {
 public:
  static constexpr float THROW_ANGLE_RIGHT = 60.0f;
  static constexpr float THROW_ANGLE_LEFT = 120.0f;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
