#pragma once

#include "engine/core/Component.h"

#include <memory>

class MetaWeaponInfo;

// The bullet counter beside the player: every frame the bag's count of the
// weapon's ammunition, red at 0. Unbound it shows nothing. Needs a
// TextRenderer on its object.
class GunBulletIconCp : public eng::Component {
 public:
  void Initialize(std::shared_ptr<MetaWeaponInfo> weapon);

 protected:
  void Update() override;

 private:
  std::shared_ptr<MetaWeaponInfo> mWeapon;
};
