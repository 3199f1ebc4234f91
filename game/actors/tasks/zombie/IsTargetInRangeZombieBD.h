#pragma once

#include "engine/bt/Conditional.h"
#include "game/actors/BDConfig.h"

class ZombieObjectHolder;

// Range test of the selected target: CHASE (the row's chase range; none
// when it is 0 or less), ATTACK (in front, within attack range), NEAR_BODY
// (within 1.0 either side).
class IsTargetInRangeZombieBD final : public eng::bt::Conditional {
 public:
  static constexpr float NEAR_BODY_RANGE = 1.0f;

  BDConfig::ZOMBIE_RANGE_TYPE rangeType = BDConfig::ZOMBIE_RANGE_TYPE::CHASE;
  BDConfig::ZOMBIE_TARGET_TYPE targetType = BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
};
