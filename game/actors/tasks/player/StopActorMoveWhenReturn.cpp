/*
 * Clears the walking flag and stops the body when the child's result passes through.
 */
#include "game/actors/tasks/player/StopActorMoveWhenReturn.h"

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/tasks/player/ActorBodyStop.h"

void StopActorMoveWhenReturn::OnAwake() { mObjectHolder = GetComponent<ActorBTObjectHolderBasic>(); }

eng::bt::TaskStatus StopActorMoveWhenReturn::Decorate(eng::bt::TaskStatus status) {
  if (mObjectHolder != nullptr) {
    mObjectHolder->IsMoveActorBySpeed = false;
    StopBody(*mObjectHolder);
  }
  // The child's result is returned unchanged, so the parent sees the same Success or Failure.
  return status;
}
