/*
 * Turns the arrival of a shotgun load into one area hit that takes attacker and attack value from
 * mHitInfo, then destroys the bullet.
 */
#include "game/actors/weapon/ShotGunBullet.h"

#include "engine/core/Transform.h"
#include "game/data/rules/HitInfoData.h"

void ShotGunBullet::OnHitOnTarget() {
  eng::Vector3 centre = transform().position();
  if (eng::GameObject* target = mTarget.get()) centre = target->transform().position() + eng::Vector3{0.0f, HIT_LIFT, 0.0f};
  GameLogicUtils::HitTargetWithRange(centre, HIT_RANGE, mHitInfo->attacker.get(), mHitInfo->attackValue,
                                     mAreaHitType);
  eng::Destroy(&gameObject());
}
