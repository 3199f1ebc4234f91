/*
 * Asks the actor's command on each update whether it has a target; a missing holder or command
 * gives Failure.
 */
#include "game/actors/tasks/player/IsCommandTargetNotNull.h"

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/ActorCommandArgBasic.h"

using eng::bt::TaskStatus;

void IsCommandTargetNotNull::OnAwake() { mObjectHolder = GetComponent<ActorBTObjectHolderBasic>(); }

TaskStatus IsCommandTargetNotNull::OnUpdate() {
  if (mObjectHolder == nullptr || !mObjectHolder->actorCommand) return TaskStatus::Failure;
  return mObjectHolder->actorCommand->IsHaveCommandTarget() ? TaskStatus::Success : TaskStatus::Failure;
}
