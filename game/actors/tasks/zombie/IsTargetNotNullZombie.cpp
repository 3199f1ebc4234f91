/*
 * Resolves the target chosen by targetType on each tick and also rejects one that is already being
 * destroyed, though its pointer is still valid.
 */
#include "game/actors/tasks/zombie/IsTargetNotNullZombie.h"

#include "engine/core/GameObject.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void IsTargetNotNullZombie::OnAwake() { mZombieObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus IsTargetNotNullZombie::OnUpdate() {
  eng::GameObject* t = ZombieTaskUtils::Target(mZombieObjectHolder, targetType);
  return t != nullptr && !t->IsDestroying() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}
