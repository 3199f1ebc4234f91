/*
 * Relays the holder's isIgnoreAttackConfirm flag to the tree, reading it afresh on each tick; an
 * actor without a holder gives Failure.
 */
#include "game/actors/tasks/zombie/IsIgnoreAttackConfirmBD.h"

#include "game/actors/zombie/ZombieObjectHolder.h"

void IsIgnoreAttackConfirmBD::OnAwake() { mZombieObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus IsIgnoreAttackConfirmBD::OnUpdate() {
  return mZombieObjectHolder != nullptr && mZombieObjectHolder->isIgnoreAttackConfirm ? eng::bt::TaskStatus::Success
                                                                                      : eng::bt::TaskStatus::Failure;
}
