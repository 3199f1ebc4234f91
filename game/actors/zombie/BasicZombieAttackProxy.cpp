/*
 * Turns a zombie's attack into one hit on the target held by its current command, and gates the
 * skill by tag, time and distance. Both attacks end in NormalAttack, which refreshes the single
 * shared mHitInfo and hands it to the target. Initialize has to run before an attack, because it
 * creates that record.
 */
#include "game/actors/zombie/BasicZombieAttackProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <cmath>

void BasicZombieAttackProxy::ReadFields(const eng::PrefabFields& fields) {
  skillGapTime = fields.GetFloat("skillGapTime", skillGapTime);
  skillRange = fields.GetFloat("skillRange", skillRange);
}

void BasicZombieAttackProxy::Initialize() {
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  mHitInfo = std::make_shared<HitInfoData>();
  mHitInfo->attacker = &gameObject();
  mHitInfo->attackValue = mObjectHolder != nullptr ? mObjectHolder->GetAttackValue() : 0;
  // The gap starts counting here, so with the default 10 seconds no skill is permitted during the
  // first 10 seconds.
  mLastUseSkillTime = eng::Time::time();
}

void BasicZombieAttackProxy::NormalAttack(IAttackableObject* target) {
  (void)target;  // the command's attack target is the one hit
  if (mObjectHolder == nullptr) mObjectHolder = GetComponent<ZombieObjectHolder>();
  if (mObjectHolder == nullptr) return;
  auto command = mObjectHolder->CurrentCommand();
  eng::GameObject* object = command ? command->currentAttackTarget.get() : nullptr;
  auto* attackable = object != nullptr ? object->GetComponent<IAttackableObject>() : nullptr;
  if (attackable == nullptr) return;
  // Read again for each hit, so a change of the attack value after Initialize still counts.
  mHitInfo->attackValue = mObjectHolder->GetAttackValue();
  attackable->OnReceiveHitInfo(mHitInfo);
}

void BasicZombieAttackProxy::SkillAttack(IAttackableObject* target) { NormalAttack(target); }

bool BasicZombieAttackProxy::IsCanRunSkill() {
  if (mObjectHolder == nullptr) mObjectHolder = GetComponent<ZombieObjectHolder>();
  if (mObjectHolder == nullptr) return false;
  auto command = mObjectHolder->CurrentCommand();
  eng::GameObject* object = command ? command->currentAttackTarget.get() : nullptr;
  if (object == nullptr || !object->CompareTag("GoodGuy")) return false;
  const float now = eng::Time::time();
  if (now - mLastUseSkillTime < skillGapTime) return false;
  // Only the horizontal distance counts: a zombie at x 2 and a target at x 5 are 3 apart, inside
  // the default 3.77, whatever their heights.
  if (std::fabs(object->transform().position().x - transform().position().x) > skillRange) return false;
  // Stamped only once every test has passed, so a refusal does not restart the gap. Asking
  // therefore has a side effect: with a positive gap, a second call in the same frame returns
  // false.
  mLastUseSkillTime = now;
  return true;
}
