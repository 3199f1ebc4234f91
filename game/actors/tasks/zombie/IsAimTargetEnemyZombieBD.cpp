/*
 * Tells whether the zombie's aim target belongs to the opposing side, judged by object tags alone.
 */
#include "game/actors/tasks/zombie/IsAimTargetEnemyZombieBD.h"

#include "engine/core/GameObject.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void IsAimTargetEnemyZombieBD::OnAwake() { mZombieObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus IsAimTargetEnemyZombieBD::OnUpdate() {
  eng::GameObject* aim = ZombieTaskUtils::Target(mZombieObjectHolder, BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET);
  if (aim == nullptr) return eng::bt::TaskStatus::Failure;
  // Only the one opposing tag counts: a target tagged "Door" gives Failure for both sides, as does
  // a "BadGuy" aiming at another "BadGuy".
  const char* enemy = gameObject().CompareTag("BadGuy") ? "GoodGuy" : "BadGuy";
  return aim->CompareTag(enemy) ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}
