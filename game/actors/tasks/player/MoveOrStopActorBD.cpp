/*
 * Sets the walking flag on the actor's holder from isMove and reports Success at once.
 */
#include "game/actors/tasks/player/MoveOrStopActorBD.h"

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/tasks/player/ActorBodyStop.h"

using eng::bt::TaskStatus;

void MoveOrStopActorBD::OnAwake() {
  mObjectHolder = GetComponent<ActorBTObjectHolderBasic>();
}

TaskStatus MoveOrStopActorBD::OnUpdate() {
  // An actor without a holder still gives Success, so this step cannot fail a sequence.
  if (mObjectHolder == nullptr) return TaskStatus::Success;
  mObjectHolder->IsMoveActorBySpeed = isMove;
  if (!isMove) StopBody(*mObjectHolder);
  return TaskStatus::Success;
}
