/*
 * Measures the horizontal gap to the command's target against the stop distance carried by the
 * command itself, so no weapon is needed.
 */
#include "game/actors/tasks/player/IsNearTarget.h"

#include "game/actors/player/PlayerCommandArgBD.h"

#include <cmath>

using eng::bt::TaskStatus;

void IsNearTarget::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus IsNearTarget::OnUpdate() {
  auto command = mHolder.command();
  if (!command || !command->IsHaveCommandTarget()) return TaskStatus::Failure;
  const float dx = std::fabs(command->TargetPosV3().x - transform().position().x);
  // A gap equal to stopDistance already counts as near; with 0 the x positions must match exactly.
  return dx <= command->stopDistance ? TaskStatus::Success : TaskStatus::Failure;
}
