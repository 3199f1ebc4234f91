/*
 * Refresh drives the class: it gives the old cells back to the pool, cuts each source record into
 * new cells, then sorts them and puts the scene objects in the same order. The steps share one
 * list of cell handles, created by the first Refresh; before that, the other list methods return
 * early. Handles may stop resolving, so the code tests them before use.
 */
#include "game/ui/items/ItemListCpBasic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/GeneralUtils.h"
#include "game/ui/items/ItemCellRenderBasic.h"

#include <algorithm>

ItemListCpBasic::ItemListCpBasic(std::shared_ptr<eng::Prefab> cellRenderPrefab, eng::Handle<eng::Transform> listRoot)
    : CellRenderPrefab(std::move(cellRenderPrefab)), listRootGo(listRoot) {}

void ItemListCpBasic::Refresh() {
  if (!mAllItemCellRenderList)
    mAllItemCellRenderList = std::make_unique<std::vector<eng::Handle<ItemCellRenderBasic>>>();
  RecyleOldCellRender();
  for (const auto& vo : GetSourceItemVoList()) DoPushCellRenderByVo(vo);
  SortCellRender();
}

void ItemListCpBasic::RecyleOldCellRender() {
  if (!mAllItemCellRenderList) return;
  for (const auto& cell : *mAllItemCellRenderList) {
    // A cell whose object is already gone is skipped here, and the clear below drops its handle.
    if (ItemCellRenderBasic* live = cell.get()) GeneralUtils::QFRecylseToPool(&live->gameObject(), false);
  }
  mAllItemCellRenderList->clear();
}

void ItemListCpBasic::DoPushCellRenderByVo(const std::shared_ptr<ItemVo>& vo) {
  if (!vo || !mAllItemCellRenderList) return;
  const MetaItem* meta = vo->meta();
  if (!meta) return;
  // A stack limit below 1 would never use the count up: one unit per cell then.
  const int stack = std::max(1, meta->stack);
  eng::Transform* root = listRootGo.get();
  int rest = vo->num;
  // With num 7 and a limit of 3 the passes take 3, 3 and 1. A count of zero or less makes no cell.
  while (rest > 0) {
    const int n = std::min(rest, stack);
    eng::GameObject* object = GeneralUtils::QFCloneFromPool(CellRenderPrefab);
    if (!object) return;
    ItemCellRenderBasic* cell = object->GetComponent<ItemCellRenderBasic>();
    if (!cell) {
      eng::Log::Error("ItemListCpBasic: the cell template has no item cell");
      // The object is not in the list yet, so no later recycle would find it; it has to go back
      // here.
      GeneralUtils::QFRecylseToPool(object, true);
      return;
    }
    if (root) object->transform().SetParent(root, false);
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    cell->metaID = meta->ID;
    cell->num = n;
    cell->isWear = vo->isWear();
    cell->vo = vo;
    cell->durability = vo->durability;
    // The hook runs after the common fields are set, so a subclass can read or replace them before
    // the cell draws itself.
    SetCellRenderProperty(*cell);
    cell->Refresh();
    mAllItemCellRenderList->emplace_back(cell);
    rest -= n;
  }
}

int ItemListCpBasic::CompareCells(const ItemCellRenderBasic& a, const ItemCellRenderBasic& b) {
  if (a.isWear != b.isWear) return a.isWear ? -1 : 1;
  if (a.metaID != b.metaID) {
    const MetaItem* ma = a.vo ? a.vo->meta() : nullptr;
    const MetaItem* mb = b.vo ? b.vo->meta() : nullptr;
    // A missing record or config row ranks as 0.
    const int oa = ma ? ma->sortOrder : 0;
    const int ob = mb ? mb->sortOrder : 0;
    if (oa != ob) return oa > ob ? -1 : 1;
    // Same rank: by id, so the order is at least consistent.
    return a.metaID < b.metaID ? -1 : 1;
  }
  if (a.num != b.num) return a.num > b.num ? -1 : 1;
  return 0;
}

void ItemListCpBasic::SortCellRender() {
  if (!mAllItemCellRenderList) return;
  auto& cells = *mAllItemCellRenderList;
  // The comparison below dereferences both handles, so dead ones must leave the list before the
  // sort.
  std::erase_if(cells, [](const auto& cell) { return !cell; });
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return CompareCells(*a, *b) < 0; });
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

std::vector<ItemCellRenderBasic*> ItemListCpBasic::GetCells() const {
  std::vector<ItemCellRenderBasic*> out;
  if (!mAllItemCellRenderList) return out;
  for (const auto& cell : *mAllItemCellRenderList) {
    if (ItemCellRenderBasic* live = cell.get()) out.push_back(live);
  }
  return out;
}
