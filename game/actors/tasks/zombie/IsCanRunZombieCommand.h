#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"

class ZombieObjectHolder;

// Success when the holder's current command is of runCommandType.
class IsCanRunZombieCommand final : public eng::bt::Conditional {
 public:
  ZombieCommandArgBD::COMMAND_TYPE runCommandType = ZombieCommandArgBD::COMMAND_TYPE::NONE;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mObjectHolder = nullptr;
};
