#pragma once

#include "engine/bt/Action.h"
#include "game/actors/BDConfig.h"

class ZombieObjectHolder;

// Turns the actor towards the selected target (straight above or below
// counts as to the left). Failure without a target.
class TurnFaceToTargetZombieBD final : public eng::bt::Action {
 public:
  BDConfig::ZOMBIE_TARGET_TYPE targetType = BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* bodyObjectHolder = nullptr;
};
