/*
 * Reads the shared hit list without changing it; a missing list fails like an empty one.
 */
#include "game/actors/older/tasks/IsHaveHitInfo.h"

#include "game/data/rules/HitInfoData.h"

namespace older {

eng::bt::TaskStatus IsHaveHitInfo::OnUpdate() {
  const HitInfoDataList* list = variable.Get();
  return list != nullptr && !list->empty() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}

}  // namespace older
