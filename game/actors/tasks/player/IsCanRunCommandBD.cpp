/*
 * Compares the type of the current command, fetched on each update, with runCommandType; a missing
 * holder or command gives Failure.
 */
#include "game/actors/tasks/player/IsCanRunCommandBD.h"

#include "game/actors/player/PlayerObjectHolder.h"

using eng::bt::TaskStatus;

void IsCanRunCommandBD::OnAwake() { mObjectHolder = GetComponent<PlayerObjectHolder>(); }

TaskStatus IsCanRunCommandBD::OnUpdate() {
  if (mObjectHolder == nullptr) return TaskStatus::Failure;
  auto command = mObjectHolder->CurrentCommand();
  return command && command->commandType == runCommandType ? TaskStatus::Success : TaskStatus::Failure;
}
