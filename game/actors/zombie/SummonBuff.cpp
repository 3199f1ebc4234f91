/*
 * Ends a summoned creature by sending it a hit through its own IAttackableObject, so its usual
 * damage handling runs instead of a plain removal.
 */
#include "game/actors/zombie/SummonBuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/res/PrefabFields.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

void SummonBuff::ReadFields(const eng::PrefabFields& fields) {
  isRandomTime = fields.GetBool("isRandomTime", isRandomTime);
  baseTime = fields.GetFloat("baseTime", baseTime);
  ranAddMaxTime = fields.GetFloat("ranAddMaxTime", ranAddMaxTime);
}

void SummonBuff::OnEnable() {
  mTarget = GetComponent<IAttackableObject>();
  // With baseTime 20 and ranAddMaxTime 5, the first enabling fires after 20 to 25 seconds.
  if (isRandomTime) baseTime += eng::Random::Range(0.0f, ranAddMaxTime);
  Invoke([this] { OnTimeUp(); }, baseTime);
}

void SummonBuff::OnTimeUp() {
  if (mTarget == nullptr) return;
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = &gameObject();
  hit->attackValue = LIFE_END_ATTACK;
  mTarget->OnReceiveHitInfo(hit);
}
