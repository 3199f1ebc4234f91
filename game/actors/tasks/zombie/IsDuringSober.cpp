/*
 * Reads the flag that WitchSwitchSleepSober flips; an unset Target gives Failure.
 */
#include "game/actors/tasks/zombie/IsDuringSober.h"

#include "game/actors/tasks/zombie/WitchSwitchSleepSober.h"

eng::bt::TaskStatus IsDuringSober::OnUpdate() {
  return Target && Target->IsSober ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}
