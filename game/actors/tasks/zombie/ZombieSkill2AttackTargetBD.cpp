/*
 * Forwards to the skill component found in OnAwake: OnStart begins a run, and each OnUpdate
 * returns the skill's own status, so the task lasts as long as the skill does.
 */
#include "game/actors/tasks/zombie/ZombieSkill2AttackTargetBD.h"

#include "game/actors/zombie/BasicZombieSkill2AttackProxy.h"

void ZombieSkill2AttackTargetBD::OnAwake() { mSkill = GetComponent<BasicZombieSkill2AttackProxy>(); }

void ZombieSkill2AttackTargetBD::OnStart() {
  if (mSkill != nullptr) mSkill->StartRunSkill();
}

eng::bt::TaskStatus ZombieSkill2AttackTargetBD::OnUpdate() {
  return mSkill != nullptr ? mSkill->UpdateSkill() : eng::bt::TaskStatus::Failure;
}
