/*
 * Asks the attack component cached at awake whether its skill may run; an actor without that
 * component fails the test on each tick.
 */
#include "game/actors/tasks/zombie/IsCanRunBossSkill.h"

#include "game/actors/zombie/BasicZombieAttackProxy.h"

void IsCanRunBossSkill::OnAwake() { mAttackProxy = GetComponent<BasicZombieAttackProxy>(); }

eng::bt::TaskStatus IsCanRunBossSkill::OnUpdate() {
  return mAttackProxy != nullptr && mAttackProxy->IsCanRunSkill() ? eng::bt::TaskStatus::Success
                                                                  : eng::bt::TaskStatus::Failure;
}
