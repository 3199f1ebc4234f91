/*
 * Drops a ray from the command's aim point to find the floor beneath it, then compares that
 * floor's height with the actor's own. A missing holder, command, target or floor within
 * RAY_LENGTH gives Failure.
 */
#include "game/actors/tasks/zombie/IsSameFloorBD.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/ActorCommandArgBasic.h"
#include "game/data/config/GlobalConfig.h"

#include <cmath>

void IsSameFloorBD::OnAwake() {
  mObjectHolder = GetComponent<ActorBTObjectHolderBasic>();
  mFloorLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
}

eng::bt::TaskStatus IsSameFloorBD::OnUpdate() {
  if (mObjectHolder == nullptr || !mObjectHolder->actorCommand || !mObjectHolder->actorCommand->IsHaveCommandTarget()) {
    return eng::bt::TaskStatus::Failure;
  }
  const eng::Vector3 aim = mObjectHolder->actorCommand->TargetPosV3();
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast({aim.x, aim.y}, {0.0f, -1.0f}, RAY_LENGTH, mFloorLayer);
  if (!hit) return eng::bt::TaskStatus::Failure;
  // Measured at the floor and not at the aim point, so a target in the air still counts: actor at
  // y 0, aim at y 3 and floor at y 0.2 give a gap of 0.2.
  return std::fabs(transform().position().y - hit.point.y) <= MAX_HEIGHT_GAP ? eng::bt::TaskStatus::Success
                                                                             : eng::bt::TaskStatus::Failure;
}
