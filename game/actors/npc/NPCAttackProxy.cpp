/*
 * Carries out an NPC's attack with the weapon its NPCObjectHolder currently has. NormalAttack
 * fetches the weapon record and then either applies a hit directly or calls Shoot, and both ways
 * take their damage from GetHitInfoData. That function and Shoot read mWeaponMeta, so NormalAttack
 * has to set it first.
 */
#include "game/actors/npc/NPCAttackProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/PoolManager.h"
#include "engine/res/Prefab.h"
#include "game/actors/IGunBullet.h"
#include "game/actors/npc/NPCObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <cmath>

void NPCAttackProxy::Initialize() {
  mObjectHolder = GetComponent<NPCObjectHolder>();
  mRig2D = GetComponent<eng::Rigidbody2D>();
}

std::shared_ptr<HitInfoData> NPCAttackProxy::GetHitInfoData() {
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = &gameObject();
  const float r = eng::Random::Range(0.0f, 1.0f);
  // Despite its name, missRate is the chance to hit: at 0.8 a draw of 0.5 hits and 0.9 misses. A
  // miss returns the record with only the attacker filled in, and the target still receives it.
  if (!mWeaponMeta || r >= mWeaponMeta->missRate) return hit;
  hit->attackValue = mObjectHolder != nullptr ? mObjectHolder->GetAttackValue() : 0;
  // This draw happens only after a hit, so criticalRate is a share of hits rather than of attacks.
  // A value of 7 becomes 10.5 and is floored to 10.
  if (eng::Random::Range(0.0f, 1.0f) <= mWeaponMeta->criticalRate) {
    hit->attackValue = static_cast<int>(std::floor(static_cast<float>(hit->attackValue) * 1.5f));
    hit->isCriticalHit = true;
  }
  return hit;
}

void NPCAttackProxy::NormalAttack(IAttackableObject* target) {
  if (target == nullptr) return;
  // Covers an attack that comes before Initialize has run; if the object has no holder, the attack
  // is dropped.
  if (mObjectHolder == nullptr) Initialize();
  if (mObjectHolder == nullptr) return;
  // Read again on each attack, so a weapon changed on the holder counts from the next one.
  mWeaponMeta = mObjectHolder->weaponMeta;
  if (!mWeaponMeta) return;
  if (mWeaponMeta->isShootBullet()) {
    Shoot(*target);
  } else {
    target->OnReceiveHitInfo(GetHitInfoData());
  }
  ZombieSceneHooks::PlayFx(mWeaponMeta->soundFX);
}

void NPCAttackProxy::Shoot(IAttackableObject& target) {
  eng::GameObject* targetObject = target.target();
  const float dx = targetObject != nullptr ? targetObject->transform().position().x - transform().position().x : 0;
  // A target at the same x, or one without an object, gives dx 0 and the shot goes left.
  const float dirX = dx > 0.0f ? 1.0f : -1.0f;
  if (mWeaponMeta->ShellPrefab) {
    eng::Transform* at = mObjectHolder->shellPH.get();
    if (eng::GameObject* shell =
            eng::PoolManager::Spawn(mWeaponMeta->ShellPrefab, at != nullptr ? at->position() : transform().position())) {
      const float a = eng::Random::Range(5.0f, 30.0f);
      // The angle leans away from the shot so the shell flies up and backwards. Firing right with
      // a = 30 gives 120 degrees, an impulse of about (-5, 8.7); firing left gives 60 degrees and
      // (5, 8.7).
      const float angle = (dirX > 0.0f ? 90.0f + a : 90.0f - a) * 3.14159265f / 180.0f;
      if (auto* body = shell->GetComponent<eng::Rigidbody2D>()) {
        body->AddForce(eng::Vector2{std::cos(angle), std::sin(angle)} * 10.0f, eng::ForceMode2D::Impulse);
        body->SetAngularVelocity(1000.0f);
      }
    }
  }
  if (mWeaponMeta->SparkPrefab) {
    eng::Transform* at = mObjectHolder->sparkPH.get();
    if (eng::GameObject* spark =
            eng::PoolManager::Spawn(mWeaponMeta->SparkPrefab, at != nullptr ? at->position() : transform().position())) {
      // Set in both directions, because a pooled spark may still carry the mirroring of an earlier
      // shot.
      spark->transform().SetLocalScale({dirX, 1.0f, 1.0f});
    }
  }
  // Rolled once, before the bullet exists, so a flying bullet and an immediate hit use the same
  // outcome.
  std::shared_ptr<HitInfoData> hit = GetHitInfoData();
  bool fired = false;
  if (mWeaponMeta->BulletPrefab) {
    eng::Transform* at = mObjectHolder->bulletOutPH.get();
    const eng::Vector3 p = at != nullptr ? at->position() : transform().position();
    if (eng::GameObject* bullet = eng::Instantiate(*mWeaponMeta->BulletPrefab, p, {})) {
      if (auto* gun = bullet->GetComponent<IGunBullet>()) {
        gun->Shoot(eng::Vector2{dirX, 0.0f}, targetObject, hit, &gameObject());
        fired = true;
      } else {
        // A prefab without an IGunBullet could not deliver the hit, so its instance is removed and
        // fired stays false.
        eng::Destroy(bullet);
      }
    }
  }
  // Without a bullet that flies, the shot lands at once.
  if (!fired) target.OnReceiveHitInfo(hit);
  if (mWeaponMeta->recoil > 0.0f) {
    if (eng::Rigidbody2D* body = mRig2D.get()) {
      body->AddForce(eng::Vector2{-dirX, 0.0f} * mWeaponMeta->recoil, eng::ForceMode2D::Impulse);
    }
  }
}
