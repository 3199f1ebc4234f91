/*
 * Unpacks the current command into separate variables of the tree.
 */
#include "game/actors/older/tasks/SyncCommanToShareVariable.h"

namespace older {

eng::bt::TaskStatus SyncCommanToShareVariable::OnUpdate() {
  const ActorCommandPtr* held = currentCommand.Get();
  // Checked before the first write, so on Failure the four variables keep their earlier values.
  if (held == nullptr || !*held) return eng::bt::TaskStatus::Failure;
  const ActorCommand& command = **held;
  aimTarget.SetValue(command.aimTarget);
  aimPosV2.SetValue(command.aimPosV2);
  localRangeVariable.SetValue(command.localRangeVariable);
  isPlayUseInteractiveItemAnimation.SetValue(command.isPlayUseInteractiveItemAnimation);
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
