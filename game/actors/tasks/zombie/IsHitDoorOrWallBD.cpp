/*
 * Casts one ray forward from the body on each tick and reports whether a static block is in the
 * way. OnAwake caches the layer mask and the holder. OnUpdate then takes the ray's length from
 * raycastType and its direction from the actor's facing.
 */
#include "game/actors/tasks/zombie/IsHitDoorOrWallBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/BDConfig.h"
#include "game/actors/BDUtils.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorAttributeData.h"

#include <cmath>
#include <stdexcept>

void IsHitDoorOrWallBD::OnAwake() {
  mSearchLayer = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
  mBodyObjectHolder = GetComponent<PlayerObjectHolder>();
}

eng::bt::TaskStatus IsHitDoorOrWallBD::OnUpdate() {
  if (mBodyObjectHolder == nullptr || mBodyObjectHolder->metaActorProperty == nullptr) {
    return eng::bt::TaskStatus::Failure;
  }
  // Raised off the feet: a standing player's origin lies just inside the
  // floor's collider, and a ray starting in a collider reports it.
  const eng::Vector3 p = transform().position() + eng::Vector3{0.0f, BDConfig::RAYCAST_OFFSET_Y, 0.0f};
  float length = 0.0f;
  switch (raycastType) {
    case RAYCAST_TYPE::BODY_RAY:
      length = mBodyObjectHolder->metaActorProperty->hitPhysicTestRange;
      break;
    case RAYCAST_TYPE::ATTACK_BETWEEN: {
      auto command = mBodyObjectHolder->CurrentCommand();
      eng::GameObject* target = command ? command->currentAttackTarget.get() : nullptr;
      if (target == nullptr) return eng::bt::TaskStatus::Failure;
      // Only the horizontal gap counts: a body at x 2 and a target at x 5 give a length of 3,
      // whatever their heights. The ray still follows the facing, not the direction to the target.
      length = std::fabs(target->transform().position().x - p.x);
      break;
    }
    default:
      throw std::out_of_range("raycastType");
  }
  const eng::Vector2 face = BDUtils::GetCurrentFaceDirV2(transform(), mBodyObjectHolder->metaActorProperty->originalFaceTo);
  // One result slot is enough, because only the fact of a hit matters and not what was hit.
  const int n = eng::Physics2D::RaycastNonAlloc({p.x, p.y}, face, mResults, length, mSearchLayer);
  return n > 0 ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}
