#pragma once

#include "engine/bt/Action.h"

class ZombieObjectHolder;

// Puts the actor at its aim target's height (x and z stay). Failure when the
// aim target is gone.
class ZombiePortalSameFloorWithAimTarget final : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
};
