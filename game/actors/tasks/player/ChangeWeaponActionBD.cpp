/*
 * Swaps the shown weapon for that of the current command, hanging pooled clones on the player's
 * anchors. The handles to the weapon and the bullet icon are kept between runs, so that the next
 * run can hide them before showing new ones.
 */
#include "game/actors/tasks/player/ChangeWeaponActionBD.h"

#include "game/actors/player/GunBulletIconCp.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/framework/GeneralUtils.h"

using eng::bt::TaskStatus;
using WEAPON_TYPE = MetaWeaponInfo::WEAPON_TYPE;

void ChangeWeaponActionBD::OnAwake() { mHolder.Find(gameObject()); }

TaskStatus ChangeWeaponActionBD::OnUpdate() {
  auto command = mHolder.command();
  PlayerObjectHolder* holder = mHolder.holder();
  // Without a command or holder the weapon in view stays, and the task still succeeds.
  if (!command || holder == nullptr) return TaskStatus::Success;
  const auto& weapon = command->weaponMeta;

  // Switched off rather than destroyed, since the object came from a pool.
  if (mCurrentWeaponGo) mCurrentWeaponGo->SetActive(false);
  mCurrentWeaponGo = nullptr;
  if (weapon && weapon->weaponType != WEAPON_TYPE::NONE && weapon->WeaponPrefab) {
    mCurrentWeaponGo = GeneralUtils::QFCloneFromPool(weapon->WeaponPrefab);
    if (mCurrentWeaponGo) {
      mCurrentWeaponGo->transform().SetParent(holder->weaponRigTrans.get(), false);
      GeneralUtils::QFReset(&mCurrentWeaponGo->transform());
    }
  }

  if (mBulletIconGo) mBulletIconGo->SetActive(false);
  mBulletIconGo = nullptr;
  // Bare hands and weapons that shoot no bullets stop here, with the old icon already hidden.
  if (!weapon || !weapon->isShootBullet()) return TaskStatus::Success;
  if (weapon->BulletIconPrefab) {
    mBulletIconGo = GeneralUtils::QFCloneFromPool(weapon->BulletIconPrefab);
    if (mBulletIconGo) {
      mBulletIconGo->transform().SetParent(holder->bulletIconPH.get(), false);
      mBulletIconGo->transform().SetLocalPosition(eng::Vector3::zero());
      if (auto* counter = mBulletIconGo->GetComponent<GunBulletIconCp>()) counter->Initialize(weapon);
    }
  }
  if (mCurrentWeaponGo) {
    // Both anchors are children of the weapon object, so they are looked up again on each new
    // clone.
    holder->gunPointPH = mCurrentWeaponGo->transform().Find("sparkPH");
    holder->shellPH = mCurrentWeaponGo->transform().Find("shellPH");
  }
  return TaskStatus::Success;
}
