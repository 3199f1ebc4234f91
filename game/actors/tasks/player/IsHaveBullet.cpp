/*
 * Reads the weapon on the current command and counts its bullets in the player's bag, so a branch
 * can be held back when a gun is empty.
 */
#include "game/actors/tasks/player/IsHaveBullet.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

using eng::bt::TaskStatus;

void IsHaveBullet::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus IsHaveBullet::OnUpdate() {
  auto command = mHolder.command();
  // No command, no weapon record and a weapon that shoots no bullets all pass, so bulletMetaID is
  // read only for a gun.
  if (!command || !command->weaponMeta || !command->weaponMeta->isShootBullet()) return TaskStatus::Success;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  if (player == nullptr) return TaskStatus::Failure;
  return player->GetBagNoDurabilityItemNumByMetaID(command->weaponMeta->bulletMetaID) > 0 ? TaskStatus::Success
                                                                                           : TaskStatus::Failure;
}
