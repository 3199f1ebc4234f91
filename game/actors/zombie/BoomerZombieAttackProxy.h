#pragma once

#include "game/actors/zombie/BasicZombieAttackProxy.h"

// The boomer: either attack is a hit on itself for its whole blood; its
// beaten component then bursts it.
class BoomerZombieAttackProxy : public BasicZombieAttackProxy {
 public:
  void NormalAttack(IAttackableObject* target) override;
  void SkillAttack(IAttackableObject* target) override;
};
