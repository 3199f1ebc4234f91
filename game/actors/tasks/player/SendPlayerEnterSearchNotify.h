#pragma once

#include "engine/bt/Action.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Tells the interface which object the player searches ("m16").
class SendPlayerEnterSearchNotify : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
