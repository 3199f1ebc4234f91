/*
 * Replaces the plain bullet's single hit with a blast, while flight, hit data and the side to hurt
 * come from GunBullet. Arrival fixes one centre first, and the area hit, the effect and the fire
 * burst all use it.
 */
#include "game/actors/weapon/RGPGunBullet.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/MolotovBulletGroup.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/GeneralUtils.h"

void RGPGunBullet::ReadFields(const eng::PrefabFields& fields) {
  GunBullet::ReadFields(fields);
  ExplodeEffectPrefab = WeaponTemplates::Load(fields, "ExplodeEffectPrefab");
  FireBullet = WeaponTemplates::Load(fields, "FireBullet");
}

void RGPGunBullet::OnHitOnTarget() {
  // A live target is read where it stands now, which may differ from the x the rocket flew to: one
  // at (5, 2) gives the centre (5, 2.6).
  eng::Vector3 centre = transform().position();
  // Raised like the shotgun's: rays along the target's feet would only graze its collider.
  if (eng::GameObject* target = mTarget.get()) centre = target->transform().position() + eng::Vector3{0.0f, HIT_LIFT, 0.0f};
  GameLogicUtils::HitTargetWithRange(centre, HIT_RANGE, mHitInfo->attacker.get(), mHitInfo->attackValue,
                                     mAreaHitType);
  if (ExplodeEffectPrefab) GeneralUtils::QFCloneFromPool(ExplodeEffectPrefab, centre);
  if (FireBullet) {
    if (eng::GameObject* burst = GeneralUtils::QFCloneFromPool(FireBullet, centre)) {
      if (auto* group = burst->GetComponent<MolotovBulletGroup>()) {
        // Set after the clone, as the group's OnRestore clears both values, and before Explode,
        // which hands them to the fragments.
        group->attacker = mHitInfo->attacker.get();
        // The fire burns the same side the blast hurt.
        group->hitActorTag = MolotovBulletGroup::TagHurtBy(mAreaHitType);
        group->Explode();
      }
    }
  }
  // The base version, which would destroy the bullet, is not called, so it is done here.
  eng::Destroy(&gameObject());
}
