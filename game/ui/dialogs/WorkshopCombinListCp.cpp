/*
 * Fills the dialog's list root with pooled cells, one for each item row of the chosen sub type.
 * Refresh(int) stores the sub type, gives the old cells back to the pool, then clones, fills,
 * sorts and records a new set. The event handler repeats this with the stored sub type. OnShow and
 * OnHide add and remove the same listeners, so the two must stay in step.
 */
#include "game/ui/dialogs/WorkshopCombinListCp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ToolWorkshopDialog.h"
#include "game/ui/dialogs/WorkshopCombineItemCellRender.h"

#include <algorithm>

namespace {

constexpr const char* EVENTS[] = {NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE, NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE,
                                  NotifyConfig::OUT_GAME_VO_CHANGE};

}  // namespace

void WorkshopCombinListCp::DoInitialize() { mActiveCellRenderList.clear(); }

void WorkshopCombinListCp::OnShow() {
  // Refresh is overloaded; the type of this pointer selects the version without a parameter.
  void (WorkshopCombinListCp::*handler)() = &WorkshopCombinListCp::Refresh;
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().AddListener(name, this, handler);
}

void WorkshopCombinListCp::OnHide() {
  void (WorkshopCombinListCp::*handler)() = &WorkshopCombinListCp::Refresh;
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().RemoveListener(name, this, handler);
}

void WorkshopCombinListCp::Refresh() { Refresh(mCurrentWorkshopSubType); }

void WorkshopCombinListCp::Refresh(int subType) {
  mCurrentWorkshopSubType = subType;
  for (const auto& cell : mActiveCellRenderList) {
    // A cell destroyed in the meantime leaves an empty handle, which is skipped.
    if (WorkshopCombineItemCellRender* live = cell.get()) GeneralUtils::QFRecylseToPool(&live->gameObject(), false);
  }
  // Cleared before the dialog is checked, so an early return leaves an empty list and no handles
  // to recycled cells.
  mActiveCellRenderList.clear();
  auto* dialog = dynamic_cast<ToolWorkshopDialog*>(GetDialog());
  if (!dialog || !dialog->CombineCellRenderPrefab) return;
  eng::Transform* root = dialog->combineListRoot.get();
  std::vector<std::pair<int, WorkshopCombineItemCellRender*>> shown;
  // The workshop type is not compared: each workshop has sub type numbers of its own.
  for (const MetaItem& row : MetaItemConfig::instance().GetMetaItemList()) {
    if (row.workShopSubType != subType) continue;
    eng::GameObject* object = GeneralUtils::QFCloneFromPool(dialog->CombineCellRenderPrefab);
    if (!object) continue;
    auto* cell = object->GetComponent<WorkshopCombineItemCellRender>();
    if (!cell) {
      eng::Log::Error("WorkshopCombinListCp: the cell template has no WorkshopCombineItemCellRender");
      GeneralUtils::QFRecylseToPool(object, true);
      return;
    }
    cell->Refresh(row.ID);
    if (root) object->transform().SetParent(root, false);
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    shown.emplace_back(row.sortOrder, cell);
  }
  // Stable, so rows of equal sortOrder keep their table order: orders 3, 1, 3 become 1, 3, 3 with
  // the first 3 still ahead of the second.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The cells were parented in table order, so the sorted position has to be set on each one.
    shown[i].second->transform().SetSiblingIndex(static_cast<int>(i));
    mActiveCellRenderList.emplace_back(shown[i].second);
  }
}
