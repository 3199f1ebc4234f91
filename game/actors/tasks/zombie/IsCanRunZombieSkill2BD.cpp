/*
 * Polls the second-skill component cached at awake; an actor that has none fails the test on each
 * tick.
 */
#include "game/actors/tasks/zombie/IsCanRunZombieSkill2BD.h"

#include "game/actors/zombie/BasicZombieSkill2AttackProxy.h"

void IsCanRunZombieSkill2BD::OnAwake() { mSkill = GetComponent<BasicZombieSkill2AttackProxy>(); }

eng::bt::TaskStatus IsCanRunZombieSkill2BD::OnUpdate() {
  return mSkill != nullptr && mSkill->IsCanRunSkill() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}
