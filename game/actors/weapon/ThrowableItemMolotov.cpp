/*
 * Swaps the bottle for its fire on the first contact that counts: the collision handler spawns
 * burst and effect where the bottle is, then destroys it. The thrower has to be set before the
 * bottle flies, since it both filters contacts and becomes the burst's attacker.
 */
#include "game/actors/weapon/ThrowableItemMolotov.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/MolotovBulletGroup.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/framework/GeneralUtils.h"

void ThrowableItemMolotov::ReadFields(const eng::PrefabFields& fields) {
  BulletPrefab = WeaponTemplates::Load(fields, "BulletPrefab");
  ExplodeEffectPrefab = WeaponTemplates::Load(fields, "ExplodeEffectPrefab");
}

void ThrowableItemMolotov::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (mIsBurst) return;
  // Leaving the hand it may graze the thrower.
  if (mThrower && collision.gameObject() == mThrower.get()) return;
  // Set before anything is spawned, so that a further contact finds the bottle already burst.
  mIsBurst = true;
  const eng::Vector3 at = transform().position();
  if (BulletPrefab) {
    if (eng::GameObject* burst = GeneralUtils::QFCloneFromPool(BulletPrefab, at)) {
      if (auto* group = burst->GetComponent<MolotovBulletGroup>()) {
        // Assigned before Explode, so that the group knows its attacker when it bursts.
        group->attacker = mThrower.get();
        group->Explode();
      }
    }
  }
  if (ExplodeEffectPrefab) GeneralUtils::QFCloneFromPool(ExplodeEffectPrefab, at);
  eng::Destroy(&gameObject());
}
