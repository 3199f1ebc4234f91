/*
 * Spends the skill on a zombie wave, ignoring the target passed in.
 */
#include "game/actors/zombie/DogKingAttackProxy.h"

#include "game/data/rules/GameLogicUtils.h"

void DogKingAttackProxy::SkillAttack(IAttackableObject* target) {
  (void)target;
  GameLogicUtils::CreateZombieWaveOnScene(1, 1, {"Z022"});
}
