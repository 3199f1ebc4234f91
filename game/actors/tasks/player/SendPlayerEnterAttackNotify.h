#pragma once

#include "engine/bt/Action.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Tells the interface which enemy the player attacks ("m18").
class SendPlayerEnterAttackNotify : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerTaskHolder mHolder;
};
