#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/TaskRef.h"

class WitchSwitchSleepSober;

// Success while the witch task named by Target has her awake.
class IsDuringSober final : public eng::bt::Conditional {
 public:
  eng::bt::TaskRef<WitchSwitchSleepSober> Target;

  eng::bt::TaskStatus OnUpdate() override;
};
