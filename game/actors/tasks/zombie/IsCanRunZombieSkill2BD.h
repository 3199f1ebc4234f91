#pragma once

#include "engine/bt/Conditional.h"

class BasicZombieSkill2AttackProxy;

// Success when the actor has a second skill and it may start now.
class IsCanRunZombieSkill2BD final : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  BasicZombieSkill2AttackProxy* mSkill = nullptr;
};
