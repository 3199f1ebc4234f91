/*
 * Compares the type of the holder's current command with the one configured on the task; having no
 * command is Failure, even when runCommandType is NONE.
 */
#include "game/actors/tasks/zombie/IsCanRunZombieCommand.h"

#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void IsCanRunZombieCommand::OnAwake() { mObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus IsCanRunZombieCommand::OnUpdate() {
  auto command = ZombieTaskUtils::Command(mObjectHolder);
  return command && command->commandType == runCommandType ? eng::bt::TaskStatus::Success
                                                           : eng::bt::TaskStatus::Failure;
}
