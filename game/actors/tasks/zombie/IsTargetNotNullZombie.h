#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/BDConfig.h"

class ZombieObjectHolder;

// Success while the selected target of the current command exists.
class IsTargetNotNullZombie final : public eng::bt::Conditional {
 public:
  BDConfig::ZOMBIE_TARGET_TYPE targetType = BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
};
