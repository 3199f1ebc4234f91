/*
 * Hands the command's attack target to the attack component as a normal or a skill attack. The
 * task ends within the tick and reports Success even without an attack component.
 */
#include "game/actors/tasks/zombie/ZombieAttackTargetBD.h"

#include "engine/core/GameObject.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ActorAttackProxyBase.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/rules/IAttackableObject.h"

void ZombieAttackTargetBD::OnAwake() {
  mAttackProxy = GetComponent<ActorAttackProxyBase>();
  mObjectHolder = GetComponent<ZombieObjectHolder>();
}

eng::bt::TaskStatus ZombieAttackTargetBD::OnUpdate() {
  if (mAttackProxy == nullptr) return eng::bt::TaskStatus::Success;
  eng::GameObject* t = ZombieTaskUtils::Target(mObjectHolder, BDConfig::ZOMBIE_TARGET_TYPE::ATTACK_TARGET);
  // Stays null when there is no attack target or it has no IAttackableObject; the attack is called
  // all the same.
  IAttackableObject* target = t != nullptr ? t->GetComponent<IAttackableObject>() : nullptr;
  if (attackType == ATTACK_TYPE::SKILL) {
    mAttackProxy->SkillAttack(target);
  } else {
    mAttackProxy->NormalAttack(target);
  }
  return eng::bt::TaskStatus::Success;
}
