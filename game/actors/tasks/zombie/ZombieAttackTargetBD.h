#pragma once

#include "engine/bt/Action.h"

class ActorAttackProxyBase;
class ZombieObjectHolder;

// Calls the attack component's normal or skill attack with the command's
// attack target. Success.
class ZombieAttackTargetBD final : public eng::bt::Action {
 public:
  enum class ATTACK_TYPE : int { NORMAL = 0, SKILL };

  ATTACK_TYPE attackType = ATTACK_TYPE::NORMAL;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ActorAttackProxyBase* mAttackProxy = nullptr;
  ZombieObjectHolder* mObjectHolder = nullptr;
};
