/*
 * Snaps the actor to the y of its aim target in one step, with no walk and no collision test
 * between the two heights.
 */
#include "game/actors/tasks/zombie/ZombiePortalSameFloorWithAimTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void ZombiePortalSameFloorWithAimTarget::OnAwake() { mZombieObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus ZombiePortalSameFloorWithAimTarget::OnUpdate() {
  eng::GameObject* aim = ZombieTaskUtils::Target(mZombieObjectHolder, BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET);
  // Also taken when there is no holder or no current command, since Target returns null for both.
  if (aim == nullptr) return eng::bt::TaskStatus::Failure;
  eng::Vector3 p = transform().position();
  p.y = aim->transform().position().y;
  transform().SetPosition(p);
  return eng::bt::TaskStatus::Success;
}
