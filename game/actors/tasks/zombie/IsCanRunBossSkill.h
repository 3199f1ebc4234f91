#pragma once

#include "engine/bt/Conditional.h"

class BasicZombieAttackProxy;

// Success when the actor's attack component lets its skill run now (which
// restarts the component's skill gap).
class IsCanRunBossSkill final : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  BasicZombieAttackProxy* mAttackProxy = nullptr;
};
