/*
 * Prepares the current command for walking up to an enemy by setting its target kind and stop
 * distance.
 */
#include "game/actors/tasks/player/SetMoveArgDuringAttack.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"

using eng::bt::TaskStatus;

void SetMoveArgDuringAttack::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus SetMoveArgDuringAttack::OnUpdate() {
  auto command = mHolder.command();
  if (!command) return TaskStatus::Success;
  command->targetKind = PlayerCommandArgBD::TARGET_KIND::ATTACK;
  // IsNearTarget reads this value: with a range of 2 it succeeds from 2 units away.
  command->stopDistance = command->weaponMeta ? command->weaponMeta->attackRange : 0.0f;
  return TaskStatus::Success;
}
