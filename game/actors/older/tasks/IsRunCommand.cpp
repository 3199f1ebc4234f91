/*
 * Compares types only; a missing value or a null command pointer gives Failure, even when runType
 * is NONE.
 */
#include "game/actors/older/tasks/IsRunCommand.h"

namespace older {

eng::bt::TaskStatus IsRunCommand::OnUpdate() {
  const ActorCommandPtr* command = currentCommand.Get();
  return command != nullptr && *command && (*command)->type == runType ? eng::bt::TaskStatus::Success
                                                                       : eng::bt::TaskStatus::Failure;
}

}  // namespace older
