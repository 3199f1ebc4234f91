/*
 * Answers the skill with a zombie wave request; the target is ignored.
 */
#include "game/actors/zombie/SweeperAttackProxy.h"

#include "game/data/rules/GameLogicUtils.h"

void SweeperAttackProxy::SkillAttack(IAttackableObject* target) {
  (void)target;
  GameLogicUtils::CreateZombieWaveOnScene(2, 2, {"Z015", "Z016", "Z017"});
}
