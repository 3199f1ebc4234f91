/*
 * Measures the horizontal gap between the actor and the command's target against the range of the
 * weapon on that command.
 */
#include "game/actors/tasks/player/IsInAttackRange.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/config/MetaWeaponInfo.h"

#include <cmath>

using eng::bt::TaskStatus;

void IsInAttackRange::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus IsInAttackRange::OnUpdate() {
  auto command = mHolder.command();
  if (!command || !command->weaponMeta || !command->IsHaveCommandTarget()) return TaskStatus::Failure;
  // Height plays no part, and the limit is included: actor at 3, target at 5 and range 2 give
  // Success.
  const float dx = std::fabs(command->TargetPosV3().x - transform().position().x);
  return dx <= command->weaponMeta->attackRange ? TaskStatus::Success : TaskStatus::Failure;
}
