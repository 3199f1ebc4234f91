/*
 * Measures the x distance to the aim target first, then falls back on a search by layers and tags;
 * attackTarget is written only on Success.
 */
#include "game/actors/older/tasks/EvaluateCurrentAttackTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

eng::bt::TaskStatus EvaluateCurrentAttackTarget::OnUpdate() {
  eng::GameObject* aim = aimTarget.Value().get();
  if (aim == nullptr) return eng::bt::TaskStatus::Failure;
  const ActorAttributeData data = vo.Value();
  const eng::Vector3 face = BDUtils::GetCurrentFaceDir(transform(), data.originalFaceTo);
  // The final true accepts both directions, so an aim target behind the actor counts too.
  if (BDUtils::IsTargetInRange(aim->transform().position().x, transform().position().x, data.attackRange,
                               eng::Vector2{face.x, face.y}, true)) {
    attackTarget.SetValue(aim);
    return eng::bt::TaskStatus::Success;
  }
  if (eng::GameObject* found = Towards(transform(), *aim, data.chaseRange)) {
    attackTarget.SetValue(found);
    return eng::bt::TaskStatus::Success;
  }
  // attackTarget still holds its earlier value here, so callers must go by the Failure.
  eng::Log::Warning("Can't find any target in chase range");
  return eng::bt::TaskStatus::Failure;
}

}  // namespace older
