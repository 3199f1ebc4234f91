/*
 * Reduces the aim to one x, tests it against the range along the actor's facing, then optionally
 * compares the floor heights below both. The downward rays are cast only after the x test has
 * passed.
 */
#include "game/actors/older/tasks/IsTargetInRange.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/actors/BDUtils.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/tasks/ActorAim.h"
#include "game/data/config/GlobalConfig.h"

#include <cmath>
#include <string>

namespace older {

eng::bt::TaskStatus IsTargetInRange::OnUpdate() {
  const eng::Handle<eng::GameObject> object = target.Value();
  const eng::Vector2 point = targetPosV2.Value();
  const std::optional<float> x = AimX(aimType, object, point);
  // With no x there is nothing to measure, so the task fails before it reads the attributes.
  if (!x) return eng::bt::TaskStatus::Failure;
  const ActorAttributeData data = vo.Value();
  // The local variable replaces the attribute range entirely; rangeType is ignored then.
  const float range = isUseLocalRangeVariable ? localRangeVariable.Value() : data.GetRangeByType(rangeType);
  const eng::Vector3 face = BDUtils::GetCurrentFaceDir(transform(), data.originalFaceTo);
  if (!BDUtils::IsTargetInRange(*x, transform().position().x, range, eng::Vector2{face.x, face.y}, isBothDirection)) {
    return eng::bt::TaskStatus::Failure;
  }
  if (isCheckSameFloor) {
    const eng::GameObject* o = object.get();
    const eng::Vector2 at = o != nullptr ? eng::Vector2{o->transform().position().x, o->transform().position().y} : point;
    if (!IsSameFloor(at)) return eng::bt::TaskStatus::Failure;
  }
  return eng::bt::TaskStatus::Success;
}

// A point with no floor below it within the ray is on no floor of the actor's.
bool IsTargetInRange::IsSameFloor(eng::Vector2 targetPoint) const {
  // Only the static block layer counts as floor, so colliders on other layers do not stop the
  // rays.
  const uint32_t mask = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
  const eng::Vector3 own = transform().position();
  // The ray reaches 10 units down, so an actor higher than that above its floor fails the check.
  const eng::RaycastHit2D self = eng::Physics2D::Raycast({own.x, own.y}, {0.0f, -1.0f}, FLOOR_RAY_LENGTH, mask);
  const eng::RaycastHit2D other = eng::Physics2D::Raycast(targetPoint, {0.0f, -1.0f}, FLOOR_RAY_LENGTH, mask);
  if (self.collider() == nullptr || other.collider() == nullptr) return false;
  // Floors at y 2.0 and 0.5 differ by 1.5 and pass; 2.0 and 0.4 differ by 1.6, above the limit of
  // 1.501, and fail.
  const float dy = std::fabs(self.point.y - other.point.y);
  // Hit points carry the physics' rounding: a step of exactly 1.5 still counts.
  if (dy <= SAME_FLOOR_MAX_DY + FLOOR_DY_TOLERANCE) return true;
  eng::Log::Info("Self: " + std::to_string(self.point.y) + " Target: " + std::to_string(other.point.y) +
                 " Abs: " + std::to_string(dy));
  return false;
}

}  // namespace older
