/*
 * Makes either attack a hit on the boomer's own holder worth its current blood, leaving harm to
 * others to its death.
 */
#include "game/actors/zombie/BoomerZombieAttackProxy.h"

#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "game/data/rules/HitInfoData.h"

void BoomerZombieAttackProxy::NormalAttack(IAttackableObject* target) {
  (void)target;
  if (mObjectHolder == nullptr) mObjectHolder = GetComponent<ZombieObjectHolder>();
  if (mObjectHolder == nullptr || !mObjectHolder->vo()) return;
  // A fresh record with no attacker set, so the inherited mHitInfo stays untouched.
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = mObjectHolder->vo()->blood;
  mObjectHolder->OnReceiveHitInfo(hit);
}

void BoomerZombieAttackProxy::SkillAttack(IAttackableObject* target) { NormalAttack(target); }
