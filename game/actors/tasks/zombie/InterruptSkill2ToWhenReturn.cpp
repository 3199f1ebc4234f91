/*
 * Passes the end of its child on to the actor's second skill as an interruption, whatever the
 * child's result.
 */
#include "game/actors/tasks/zombie/InterruptSkill2ToWhenReturn.h"

#include "game/actors/zombie/BasicZombieSkill2AttackProxy.h"

void InterruptSkill2ToWhenReturn::OnAwake() { mSkill = GetComponent<BasicZombieSkill2AttackProxy>(); }

void InterruptSkill2ToWhenReturn::OnChildExecuted(eng::bt::TaskStatus status) {
  (void)status;
  if (mSkill != nullptr) mSkill->OnSkillInterrupted();
}
