/*
 * Empties the shared hit list in place; a missing list still gives Success.
 */
#include "game/actors/older/tasks/HandleHitInfo.h"

#include "game/data/rules/HitInfoData.h"

namespace older {

eng::bt::TaskStatus HandleHitInfo::OnUpdate() {
  if (HitInfoDataList* list = hitInfoList.Get()) list->clear();
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
