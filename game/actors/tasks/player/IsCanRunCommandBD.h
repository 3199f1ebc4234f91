#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/player/PlayerCommandArgBD.h"

class PlayerObjectHolder;

// Success when the player's current command is of runCommandType.
class IsCanRunCommandBD : public eng::bt::Conditional {
 public:
  PlayerCommandArgBD::COMMAND_TYPE runCommandType = PlayerCommandArgBD::COMMAND_TYPE::NONE;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerObjectHolder* mObjectHolder = nullptr;
};
