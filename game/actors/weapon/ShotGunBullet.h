#pragma once

#include "game/actors/weapon/GunBullet.h"

// A shotgun load: at arrival an area hit of radius 1.3 around a point 0.6
// above the target (or around the bullet when the target is gone), against
// the shooter's enemies. The critical flag does not carry into it.
class ShotGunBullet : public GunBullet {
 public:
  static constexpr float HIT_RANGE = 1.3f;
  static constexpr float HIT_LIFT = 0.6f;

 protected:
  void OnHitOnTarget() override;
};
