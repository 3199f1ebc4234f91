#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/actors/IGunBullet.h"
#include "game/data/rules/GameLogicUtils.h"

#include <memory>

class HitInfoData;

// A bullet that makes no collision test: it slides along x to where its
// target stood when the shot was fired and delivers the hit there. Walls and
// actors in between do not stop it. The plain bullet hits the target alone.
//
// Template field: "speed" (world units per second of game time, above 0).
class GunBullet : public eng::Component, public IGunBullet {
 public:
  // Targets this close on x are hit inside Shoot.
  static constexpr float HIT_AT_ONCE_DISTANCE = 1.0f;

  void Shoot(eng::Vector2 direction, eng::GameObject* target, const std::shared_ptr<HitInfoData>& hit,
             eng::GameObject* shooter) override;
  void ReadFields(const eng::PrefabFields& fields) override;

  // Whom an area hit of a shot by shooter may hurt: the side opposite the
  // shooter's ("BadGuy" shooters hurt "GoodGuy" and barricades).
  static GameLogicUtils::HIT_TYPE HitTypeAgainst(const eng::GameObject* shooter);

  float speed = 20.0f;

 protected:
  // Called once at arrival; does the class's hit and destroys the bullet.
  virtual void OnHitOnTarget();

  std::shared_ptr<HitInfoData> mHitInfo;
  eng::Handle<eng::GameObject> mTarget;
  // Read at the shot: the shooter may be gone by the arrival.
  GameLogicUtils::HIT_TYPE mAreaHitType = GameLogicUtils::HIT_TYPE::BAD_MAN;
};
