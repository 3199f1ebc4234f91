#pragma once

#include "game/actors/zombie/BasicZombieAttackProxy.h"

// The dog king: melee, and for its skill a wave of one dog.
class DogKingAttackProxy : public BasicZombieAttackProxy {
 public:
  void SkillAttack(IAttackableObject* target) override;
};
