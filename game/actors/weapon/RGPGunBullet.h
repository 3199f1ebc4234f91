#pragma once

#include "game/actors/weapon/GunBullet.h"

#include <memory>

namespace eng {
class Prefab;
}

// A rocket: at arrival an area hit of radius 3 around a point 0.6 above the
// target (or around the rocket when the target is gone) against the shooter's enemies, an
// explosion effect and a burst of fire fragments.
//
// Template fields: "speed", "ExplodeEffectPrefab" and "FireBullet" (template
// paths; the fire burst carries a MolotovBulletGroup).
class RGPGunBullet : public GunBullet {
 public:
  static constexpr float HIT_RANGE = 3.0f;
  static constexpr float HIT_LIFT = 0.6f;

  void ReadFields(const eng::PrefabFields& fields) override;

  std::shared_ptr<eng::Prefab> ExplodeEffectPrefab;
  std::shared_ptr<eng::Prefab> FireBullet;

 protected:
  void OnHitOnTarget() override;
};
