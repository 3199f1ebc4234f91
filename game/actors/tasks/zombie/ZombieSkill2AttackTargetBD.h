#pragma once

#include "engine/bt/Action.h"

class BasicZombieSkill2AttackProxy;

// Starts the actor's second skill and ticks it until it reports Success;
// Failure when the actor has none.
class ZombieSkill2AttackTargetBD final : public eng::bt::Action {
 public:
  void OnAwake() override;
  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  BasicZombieSkill2AttackProxy* mSkill = nullptr;
};
