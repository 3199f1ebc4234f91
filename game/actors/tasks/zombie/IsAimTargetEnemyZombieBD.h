#pragma once

#include "engine/bt/Conditional.h"

class ZombieObjectHolder;

// Success when the aim target carries the tag this actor fights: "GoodGuy"
// for a "BadGuy", "BadGuy" for anyone else.
class IsAimTargetEnemyZombieBD final : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
};
