/*
 * Builds the cells of one trade list from the shared entries of its kind. Refresh returns the old
 * cells to the pool, splits each entry into cells of at most one stack and lets Sort arrange them.
 * Cells are short-lived views with records of their own, so a change to the shared entries shows
 * only after another Refresh.
 */
#include "game/ui/dialogs/TradeListCp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaNpcInfo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/GeneralUtils.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeItemCellRender.h"
#include "game/ui/dialogs/TradeNPCDialog.h"

#include <algorithm>

TradeListCp::TradeListCp(TradeDialogDTO& dto, TradeNPCDialogConfig::TYPE kind, eng::Handle<eng::Transform> root)
    : mListType(kind), mListRootTrans(root), mDTO(dto) {}

void TradeListCp::RecycleAll() {
  for (const auto& cell : mAllCellRenderList) {
    // A cell that was destroyed elsewhere is skipped; its handle goes with the clear below.
    if (TradeItemCellRender* live = cell.get()) GeneralUtils::QFRecylseToPool(&live->gameObject(), true);
  }
  mAllCellRenderList.clear();
}

bool TradeListCp::IsTradable(const std::string& metaID) const {
  if (mListType != TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM) return true;
  // An NPC without a row has no relationship rules: everything is on offer.
  if (mDTO.npcMeta == nullptr || !mDTO.npcVo) return true;
  // Reaching the needed value is enough: with 40 needed, 40 is tradable and 39 is not.
  return mDTO.npcVo->relationship >= mDTO.npcMeta->GetNeedRelationship(metaID);
}

void TradeListCp::Refresh() {
  // Comes before the early returns, so a list without a dialog or template ends up empty instead
  // of keeping old cells.
  RecycleAll();
  TradeNPCDialog* dialog = mDTO.dialog.get();
  if (dialog == nullptr || !dialog->CellRenderPrefab) return;
  eng::Transform* root = mListRootTrans.get();
  for (const auto& entry : mDTO.GetTradeDataListByType(mListType)) {
    if (!entry) continue;
    const MetaItem* row = entry->meta();
    // Sort follows meta() without a test, so an entry without a row must not become a cell.
    if (row == nullptr) continue;
    const bool canTrade = IsTradable(entry->metaID);
    // A stack limit below 1 would never use the count up: one unit per cell then.
    const int stack = std::max(1, row->stack);
    int rest = entry->num;
    while (rest > 0) {
      // An entry of 25 with a stack limit of 10 becomes cells of 10, 10 and 5.
      const int n = std::min(rest, stack);
      rest -= n;
      eng::GameObject* object = GeneralUtils::QFCloneFromPool(dialog->CellRenderPrefab);
      if (object == nullptr) return;
      auto* cell = object->GetComponent<TradeItemCellRender>();
      if (cell == nullptr) {
        eng::Log::Error("TradeListCp: the cell template has no TradeItemCellRender");
        // The clone is not in mAllCellRenderList yet, so RecycleAll would not find it and it has
        // to go back here.
        GeneralUtils::QFRecylseToPool(object, true);
        return;
      }
      if (root != nullptr) object->transform().SetParent(root, false);
      object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      // Each cell gets its own record because its count is only a share of the entry's. A tap
      // therefore hands the logic part this record and not the shared entry.
      auto shown = TradeItemData::GetNewOne(entry->metaID);
      shown->num = n;
      shown->durability = entry->durability;
      cell->Refresh(shown, canTrade, mDTO.logicCp, mListType, eng::Handle<eng::Component>(dialog));
      mAllCellRenderList.emplace_back(cell);
    }
  }
  Sort();
}

void TradeListCp::Sort() {
  // Tradable cells come first, then the higher sortOrder, then the higher sortIndex; cells equal
  // in all three keep the order they were built in. The handles are followed without a test, so
  // every cell must still be alive.
  std::stable_sort(mAllCellRenderList.begin(), mAllCellRenderList.end(),
                   [](const eng::Handle<TradeItemCellRender>& ha, const eng::Handle<TradeItemCellRender>& hb) {
                     const TradeItemCellRender& a = *ha;
                     const TradeItemCellRender& b = *hb;
                     if (a.isCanTrade != b.isCanTrade) return a.isCanTrade;
                     const int oa = a.data->meta()->sortOrder;
                     const int ob = b.data->meta()->sortOrder;
                     if (oa != ob) return oa > ob;
                     return a.data->sortIndex > b.data->sortIndex;
                   });
  for (std::size_t i = 0; i < mAllCellRenderList.size(); ++i) {
    // Going up from 0, each move takes a cell from behind the ones already placed, so those keep
    // their positions.
    mAllCellRenderList[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

// Destroyed cells are left out. The pointers are good only until the next Refresh, which sends the
// cells back to the pool for reuse.
std::vector<TradeItemCellRender*> TradeListCp::GetCells() const {
  std::vector<TradeItemCellRender*> out;
  for (const auto& cell : mAllCellRenderList) {
    if (TradeItemCellRender* live = cell.get()) out.push_back(live);
  }
  return out;
}
