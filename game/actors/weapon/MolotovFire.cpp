/*
 * Burns in a coroutine started at each restore: PulseLoop counts remainTime down, runs
 * DoAttackLogic once per count and returns the patch to its pool at zero. The placer may overwrite
 * attacker and hitActorTag between the restore and the first pulse, so a copy of the template's
 * tag is kept to begin the next use from.
 */
#include "game/actors/weapon/MolotovFire.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/framework/GeneralUtils.h"

#include <memory>
#include <set>

void MolotovFire::ReadFields(const eng::PrefabFields& fields) {
  cooldown = fields.GetFloat("cooldown", cooldown);
  attackValue = fields.GetInt("attackValue", attackValue);
  attackTime = fields.GetInt("attackTime", attackTime);
  hitActorTag = fields.GetString("hitActorTag", hitActorTag);
  // Taken after the read, so it holds the field's value or, when the field is absent, the default.
  mTemplateTag = hitActorTag;
}

void MolotovFire::Initialize() { mCollider = gameObject().GetComponent<eng::Collider2D>(); }

void MolotovFire::OnRestore() {
  // A patch from the pool starts as its template; the placer then sets it.
  attacker = nullptr;
  hitActorTag = mTemplateTag;
  // The countdown runs on remainTime, so attackTime keeps its configured value for the next use.
  remainTime = attackTime;
  StartCoroutine(PulseLoop());
}

eng::Coroutine MolotovFire::PulseLoop() {
  // Resumes in this frame's routine slot, once the placer is done with us.
  co_await eng::WaitForSeconds{0.0f};
  // With attackTime 5 and cooldown 1 the pulses fall at about 0, 1, 2, 3 and 4 seconds, and the
  // patch leaves at about 5, since a wait follows the last pulse too. An attackTime of 0 leaves
  // without a hit.
  while (remainTime > 0) {
    DoAttackLogic();
    --remainTime;
    co_await eng::WaitForSeconds{cooldown};
  }
  GeneralUtils::QFRecylseToPool(&gameObject(), false);
}

void MolotovFire::DoAttackLogic() {
  eng::Collider2D* own = mCollider.get();
  // A patch without a collider hurts nobody, but its pulses still count down, so it returns to the
  // pool.
  if (own == nullptr) return;
  // The buffer is shared by all pulses, so handles from the one before are dropped first.
  for (auto& slot : mHitTestResultArray) slot = nullptr;
  const int count = eng::Physics2D::OverlapCollider(*own, mHitTestResultArray,
                                                    eng::LayerMask::GetMask({GlobalConfig::LAYER_ACTOR}));
  // One hit object serves every actor of this pulse.
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = attacker.get();
  hit->attackValue = attackValue;
  hit->isCriticalHit = false;
  // An actor with two colliders in the patch burns once a pulse.
  std::set<const eng::GameObject*> burnt;
  // Bounded by the buffer size too, in case the count is larger than what was stored.
  for (int i = 0; i < count && i < HIT_BUFFER_SIZE; ++i) {
    eng::Collider2D* collider = mHitTestResultArray[static_cast<size_t>(i)].get();
    if (collider == nullptr) continue;
    eng::GameObject& object = collider->gameObject();
    if (!object.CompareTag(hitActorTag)) continue;
    auto* target = object.GetComponent<IAttackableObject>();
    // insert reports false for an object already in the set, which skips its second collider.
    if (target == nullptr || !burnt.insert(&object).second) continue;
    target->OnReceiveHitInfo(hit);
  }
}
