/*
 * Burns the fuse in a coroutine and then works in a fixed order: area hit, effect, stop, return to
 * the pool. The grenade is not destroyed, so activation is what starts the next fuse.
 */
#include "game/actors/weapon/Grenade.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/GeneralUtils.h"

void Grenade::ReadFields(const eng::PrefabFields& fields) {
  attackValue = fields.GetInt("attackValue", attackValue);
  countDown = fields.GetFloat("countDown", countDown);
  ExplodeEffectPrefabArray = WeaponTemplates::LoadAll(fields, "ExplodeEffectPrefabArray");
  explodeOffseY = fields.GetFloat("explodeOffseY", explodeOffseY);
}

// Tied to activation, so a grenade used again gets a fresh fuse.
void Grenade::OnEnable() { StartCoroutine(StartCountDown()); }

eng::Coroutine Grenade::StartCountDown() {
  co_await eng::WaitForSeconds{countDown};
  // Read after the wait, so the blast happens where the grenade has come to by then, not where the
  // fuse was started.
  const eng::Vector3 at = transform().position();
  GameLogicUtils::HitTargetWithRange(at, HIT_RANGE, mThrower.get(), attackValue, GameLogicUtils::HIT_TYPE::BAD_MAN);
  if (!ExplodeEffectPrefabArray.empty()) {
    // The index relies on the integer Range leaving out its upper bound: with three effects it is
    // 0, 1 or 2.
    const int index = eng::Random::Range(0, static_cast<int>(ExplodeEffectPrefabArray.size()));
    GeneralUtils::QFCloneFromPool(ExplodeEffectPrefabArray[static_cast<size_t>(index)],
                                  at + eng::Vector3{0.0f, explodeOffseY, 0.0f});
  }
  // Cleared before pooling, so the flight speed is not carried along.
  if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
  GeneralUtils::QFRecylseToPool(&gameObject(), false);
}
