#pragma once

#include "engine/bt/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/tasks/player/PlayerTaskHolder.h"

// Puts the command's weapon in the hands (bare hands show none) and, for a
// gun, the bullet counter beside the player and the muzzle anchors.
class ChangeWeaponActionBD : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

  eng::GameObject* currentWeapon() const { return mCurrentWeaponGo.get(); }
  eng::GameObject* currentBulletIcon() const { return mBulletIconGo.get(); }

 private:
  PlayerTaskHolder mHolder;
  eng::Handle<eng::GameObject> mCurrentWeaponGo;
  eng::Handle<eng::GameObject> mBulletIconGo;
};
