/*
 * Runs a trap whose trigger contacts start delayed area stabs until its uses are spent. Enter and
 * stay contacts both go to TryToStabZobie, which applies the cooldown and starts
 * WaitAndStabZombie; after the delay DoStabZombie tests the box afresh, hits the targets found and
 * takes one use from the record. Once the last use is gone, mIsBroken turns away both new contacts
 * and stabs still waiting.
 */
#include "game/actors/weapon/ThrowableItemStab.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/ThrownBlockLanding.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ThrowableBlockVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/framework/GeneralUtils.h"
#include "game/scenes/fx/QFExplosion2D.h"

#include <set>

void ThrowableItemStab::ReadStuffFields(const eng::PrefabFields& fields) {
  cooldown = fields.GetFloat("cooldown", cooldown);
  attackValue = fields.GetInt("attackValue", attackValue);
  maxUseTime = fields.GetInt("maxUseTime", maxUseTime);
  ExplodePrefab = WeaponTemplates::Load(fields, "ExplodePrefab");
}

std::shared_ptr<BuildingStuffVoBasic> ThrowableItemStab::CreateNewVo() {
  auto vo = std::make_shared<ThrowableBlockVo>();
  vo->blood = maxUseTime;
  return vo;
}

ThrowableBlockVo* ThrowableItemStab::blockVo() const { return dynamic_cast<ThrowableBlockVo*>(mVo.get()); }

int ThrowableItemStab::RemainUseTime() const {
  const ThrowableBlockVo* vo = blockVo();
  return vo != nullptr ? vo->blood : 0;
}

void ThrowableItemStab::Initialize(bool isFirstTimeCreate) {
  if (isFirstTimeCreate) {
    // True turns off the trap's solid colliders once it lies still, so zombies can walk into the
    // trigger box.
    StartCoroutine(ThrownBlockLanding::LaterSyncInitPos(*this, true));
  } else {
    ThrownBlockLanding::Pin(*this, true);
  }
  eng::Transform* box = transform().Find(TRIGGER_BOX);
  // Without the child or its collider the handle stays null, and a stab then hits nobody.
  mTriggerCollider = box != nullptr ? box->gameObject().GetComponent<eng::Collider2D>() : nullptr;
  mLastStabTime = 0.0f;
}

void ThrowableItemStab::OnTriggerEnter2D(eng::Collider2D& other) { TryToStabZobie(other); }

// A zombie that stays in the box sends no new enter event, so this is what sets off its next stab.
void ThrowableItemStab::OnTriggerStay2D(eng::Collider2D& other) { TryToStabZobie(other); }

void ThrowableItemStab::TryToStabZobie(eng::Collider2D& other) {
  if (mIsBroken || !other.CompareTag(GlobalConfig::TAG_BAD_GUY)) return;
  const float now = eng::Time::time();
  // With a cooldown of 2, a contact at 10.0 s triggers, one at 11.5 s is refused and one at 12.0 s
  // triggers again. The time is taken at the trigger, so the 1 s delay counts towards the
  // cooldown.
  if (now - mLastStabTime < cooldown || RemainUseTime() <= 0) return;
  mLastStabTime = now;
  StartCoroutine(WaitAndStabZombie());
}

eng::Coroutine ThrowableItemStab::WaitAndStabZombie() {
  co_await eng::WaitForSeconds{STAB_DELAY};
  DoStabZombie();
}

void ThrowableItemStab::DoStabZombie() {
  ThrowableBlockVo* vo = blockVo();
  // Checked again after the wait: with a cooldown shorter than the delay, several stabs can be
  // pending when the trap breaks.
  if (mIsBroken || vo == nullptr) return;
  if (eng::Collider2D* box = mTriggerCollider.get()) {
    for (auto& slot : mHitTestResultArray) slot = nullptr;
    // Tested now and not at the trigger, so a zombie that left during the delay is spared and one
    // that came in is hit.
    const int count = eng::Physics2D::OverlapCollider(*box, mHitTestResultArray,
                                                      eng::LayerMask::GetMask({GlobalConfig::LAYER_ACTOR}));
    auto hit = std::make_shared<HitInfoData>();
    hit->attacker = mThrower.get();
    hit->attackValue = attackValue;
    std::set<const eng::GameObject*> stabbed;
    // At most 10 colliders count in one stab, and actors without the tag take up slots too.
    for (int i = 0; i < count && i < HIT_BUFFER_SIZE; ++i) {
      eng::Collider2D* collider = mHitTestResultArray[static_cast<size_t>(i)].get();
      if (collider == nullptr || !collider->CompareTag(GlobalConfig::TAG_BAD_GUY)) continue;
      auto* target = collider->gameObject().GetComponent<IAttackableObject>();
      // An object with several colliders in the box shows up once for each; the set lets only its
      // first one through.
      if (target == nullptr || !stabbed.insert(&collider->gameObject()).second) continue;
      target->OnReceiveHitInfo(hit);
    }
  }
  // A use is spent even if nobody was hit. Three uses go 3, 2, 1, 0, and the third stab breaks the
  // trap.
  vo->blood -= 1;
  if (vo->blood > 0) return;
  mIsBroken = true;
  if (ExplodePrefab) {
    if (eng::GameObject* pieces = GeneralUtils::QFCloneFromPool(ExplodePrefab, transform().position())) {
      if (auto* explosion = pieces->GetComponent<QFExplosion2D>()) explosion->Explode();
    }
  }
  eng::Destroy(&gameObject());
  if (BuildingVo* building = CurrentBuilding()) building->TryToRemoveFromActiveStuffVo(mVo);
}
