/*
 * Ends a fragment by a wall contact or by a timeout, both passing through Finish. Launch arms the
 * timer, and mIsDuringDestory lets only the first of the two take effect, so the group is not told
 * twice. The fragment is then hidden and stopped rather than destroyed, and OnRestore shows it
 * again for its next use.
 */
#include "game/actors/weapon/MolotovBullet.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/weapon/MolotovFire.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/GeneralUtils.h"
#include "game/scenes/fx/QFExplosion2D.h"

namespace {
constexpr const char* TIME_OUT_CALL = "MolotovBulletTimeOut";
}

void MolotovBullet::ReadFields(const eng::PrefabFields& fields) { FirePrefab = WeaponTemplates::Load(fields, "FirePrefab"); }

void MolotovBullet::OnRestore() {
  QFExplosion2DChild::OnRestore();
  if (mSp) mSp->SetEnabled(true);
}

void MolotovBullet::Launch(eng::GameObject* by, const std::string& fireTag) {
  attacker = by;
  mFireTag = fireTag;
  // A timer left from an earlier launch would otherwise end this flight too early.
  CancelInvoke(TIME_OUT_CALL);
  Invoke([this] { Finish(false); }, TIME_OUT, eng::TimeBase::Scaled, TIME_OUT_CALL);
}

void MolotovBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
  eng::Collider2D* other = collision.collider();
  // Other contacts are ignored and the timer runs on.
  if (other == nullptr || !other->CompareTag(GlobalConfig::TAG_WALL)) return;
  Finish(true);
}

void MolotovBullet::Finish(bool lightFire) {
  if (mIsDuringDestory) return;
  // Set before the other steps, so a call that comes back in from one of them returns at once.
  mIsDuringDestory = true;
  CancelInvoke(TIME_OUT_CALL);
  if (lightFire && FirePrefab) {
    if (eng::GameObject* fire = GeneralUtils::QFCloneFromPool(FirePrefab, transform().position())) {
      if (auto* burning = fire->GetComponent<MolotovFire>()) {
        // Written after the clone, because MolotovFire::OnRestore resets attacker and tag; the
        // patch's first pulse waits until later in the frame and so sees these values.
        burning->attacker = attacker.get();
        if (!mFireTag.empty()) burning->hitActorTag = mFireTag;
      }
      if (auto* particles = fire->GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
    }
  }
  if (mSp) mSp->SetEnabled(false);
  if (mParent) mParent->OnChildExplodeFinish();
  if (mRig) mRig->SetVelocity({0.0f, 0.0f});
}
