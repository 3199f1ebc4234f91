/*
 * Fixes the hit at the shot and delivers it when a tween completes. Shoot stores the hit, the
 * target and the side to hurt, then slides the bullet to the target's x, or calls OnHitOnTarget
 * directly when that is near. An override of OnHitOnTarget takes over the destruction of the
 * bullet as well as the damage.
 */
#include "game/actors/weapon/GunBullet.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <cmath>

void GunBullet::ReadFields(const eng::PrefabFields& fields) {
  speed = fields.GetFloat("speed", speed);
  // Shoot divides by speed, so zero or less would give an infinite or negative flight time.
  if (speed <= 0.0f) {
    eng::Log::Error(fields.context() + ": \"speed\" must be above 0");
    speed = 20.0f;
  }
}

GameLogicUtils::HIT_TYPE GunBullet::HitTypeAgainst(const eng::GameObject* shooter) {
  if (shooter != nullptr && shooter->CompareTag(GlobalConfig::TAG_BAD_GUY)) return GameLogicUtils::HIT_TYPE::GOOD_MAN;
  return GameLogicUtils::HIT_TYPE::BAD_MAN;
}

void GunBullet::Shoot(eng::Vector2 direction, eng::GameObject* target, const std::shared_ptr<HitInfoData>& hit,
                      eng::GameObject* shooter) {
  // Not null from here on, so OnHitOnTarget overrides can read mHitInfo without a test.
  mHitInfo = hit ? hit : std::make_shared<HitInfoData>();
  mTarget = target;
  mAreaHitType = HitTypeAgainst(shooter);
  const float bulletX = transform().position().x;
  // With no target the distance becomes 0, so the shot ends at once in the branch below.
  const float targetX = target != nullptr ? target->transform().position().x : bulletX;
  const float distance = std::fabs(targetX - bulletX);
  if (distance <= HIT_AT_ONCE_DISTANCE) {
    OnHitOnTarget();
    return;
  }
  // The direction only mirrors the bullet; the way it travels comes from targetX.
  transform().SetLocalScale({direction.x < 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
  // A target 10 units away at speed 20 is reached in 0.5 seconds.
  eng::Tweens::MoveX(transform(), targetX, distance / speed)
      ->SetEase(eng::Ease::Linear)
      ->OnComplete([this] { OnHitOnTarget(); });
}

void GunBullet::OnHitOnTarget() {
  if (eng::GameObject* target = mTarget.get()) {
    if (auto* attackable = target->GetComponent<IAttackableObject>()) attackable->OnReceiveHitInfo(mHitInfo);
  }
  eng::Destroy(&gameObject());
}
