/*
 * OnStart fixes the end time, so the random part is drawn once per wait and not per tick; OnUpdate
 * only compares the clock with it.
 */
#include "game/actors/tasks/zombie/ZombieWaitBD.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ZombieWaitBD::OnStart() {
  // With seconds 0.5 and randomAdd 1, a wait begun at 10 ends between 10.5 and 11.5.
  mEnd = eng::Time::time() + seconds + (randomAdd > 0.0f ? eng::Random::Range(0.0f, randomAdd) : 0.0f);
}

eng::bt::TaskStatus ZombieWaitBD::OnUpdate() {
  return eng::Time::time() >= mEnd ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Running;
}
