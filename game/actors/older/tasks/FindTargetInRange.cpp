/*
 * Runs one search along the actor's facing and publishes its result for other tasks.
 */
#include "game/actors/older/tasks/FindTargetInRange.h"

#include "engine/core/Transform.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

eng::bt::TaskStatus FindTargetInRange::OnUpdate() {
  const ActorAttributeData data = vo.Value();
  const eng::Vector3 face = BDUtils::GetCurrentFaceDir(transform(), data.originalFaceTo);
  eng::GameObject* found = Along(transform(), eng::Vector2{face.x, face.y}, data.GetRangeByType(rangeType),
                                        isBothDirection, isOnlyCheckFirstOne);
  // Written on a miss as well, so null replaces the target of an earlier run.
  returnedObject.SetValue(found);
  return found != nullptr ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}

}  // namespace older
