/*
 * Asks the brain to keep its current command only while no newer one waits, and succeeds even
 * without a brain.
 */
#include "game/actors/tasks/zombie/ZombieKeepCommandBD.h"

#include "game/actors/tasks/zombie/ZombieBrainBD.h"

eng::bt::TaskStatus ZombieKeepCommandBD::OnUpdate() {
  if (brain && !brain->isHaveNewCommand()) brain->KeepCurrentCommand();
  return eng::bt::TaskStatus::Success;
}
