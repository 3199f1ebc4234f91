#pragma once

#include "game/actors/zombie/BasicZombieAttackProxy.h"

// The sweeper: melee, and for its skill a wave of two small zombies.
class SweeperAttackProxy : public BasicZombieAttackProxy {
 public:
  void SkillAttack(IAttackableObject* target) override;
};
