#pragma once

#include "engine/bt/Conditional.h"

class ZombieObjectHolder;

// Success when the holder's isIgnoreAttackConfirm is set.
class IsIgnoreAttackConfirmBD final : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mZombieObjectHolder = nullptr;
};
