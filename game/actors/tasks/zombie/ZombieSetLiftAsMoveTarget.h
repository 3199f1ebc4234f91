#pragma once

#include "engine/bt/Action.h"

#include <cstdint>

class ZombieObjectHolder;

// Makes the first "Lift" on the "Special" layer at the actor's height (right
// side first, then left) the command's move-to target. Failure when none.
class ZombieSetLiftAsMoveTarget final : public eng::bt::Action {
 public:
  static constexpr float RAY_HEIGHT = 1.0f;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
  uint32_t mLiftCheckLayer = 0;
};
