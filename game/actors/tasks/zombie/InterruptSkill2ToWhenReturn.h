#pragma once

#include "engine/bt/Decorator.h"

class BasicZombieSkill2AttackProxy;

// Runs its child and tells the actor's second skill whenever the child
// returns (also when it is aborted), so a left branch ends the skill.
class InterruptSkill2ToWhenReturn final : public eng::bt::Decorator {
 public:
  void OnAwake() override;
  void OnChildExecuted(eng::bt::TaskStatus status) override;

 private:
  BasicZombieSkill2AttackProxy* mSkill = nullptr;
};
