/*
 * Sends solid collisions and trigger contacts alike into OnContact, which filters them and sets
 * off a single burst.
 */
#include "game/actors/zombie/ChiefSkillBullet.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/res/PoolManager.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/MolotovBulletGroup.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/actors/zombie/ZombieTemplates.h"
#include "game/data/config/GlobalConfig.h"

void ChiefSkillBullet::ReadFields(const eng::PrefabFields& fields) {
  BulletPrefab = ZombieTemplates::Load(fields, "BulletPrefab");
}

// Blocks count by layer alone, but an actor also needs the "GoodGuy" tag, so a zombie on the actor
// layer does not stop the bullet.
bool ChiefSkillBullet::IsBurstContact(const eng::GameObject& other) {
  const int layer = other.layer();
  if (layer == eng::LayerMask::NameToLayer(GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK) ||
      layer == eng::LayerMask::NameToLayer(GlobalConfig::LAYER_ITEM_PHYSIC_BLOCK)) {
    return true;
  }
  return layer == eng::LayerMask::NameToLayer(GlobalConfig::LAYER_ACTOR) && other.CompareTag("GoodGuy");
}

void ChiefSkillBullet::OnCollisionEnter2D(const eng::Collision2D& collision) { OnContact(collision.gameObject()); }

void ChiefSkillBullet::OnTriggerEnter2D(eng::Collider2D& other) { OnContact(&other.gameObject()); }

void ChiefSkillBullet::OnContact(eng::GameObject* other) {
  // Several contacts can arrive before the bullet is gone; mIsBurst lets only the first accepted
  // one through.
  if (mIsBurst || other == nullptr || other == mThrower.get() || !IsBurstContact(*other)) return;
  mIsBurst = true;
  if (BulletPrefab) {
    if (eng::GameObject* burst = eng::PoolManager::Spawn(BulletPrefab, transform().position())) {
      // Set before Explode, so the burst already knows its attacker when it goes off.
      if (auto* group = burst->GetComponent<MolotovBulletGroup>()) group->attacker = mThrower;
      ZombieSceneHooks::Explode(*burst);
    }
  }
  // Reached even when no burst could be spawned, so an accepted contact ends the bullet either
  // way.
  eng::Destroy(&gameObject());
}
