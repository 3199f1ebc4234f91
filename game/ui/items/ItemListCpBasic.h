#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class ItemCellRenderBasic;
class ItemVo;

// A list of item records drawn as pooled cells, one cell per stack: a record
// of 25 with a stack limit of 10 shows as 10, 10 and 5. Worn cells come
// first, then the higher sort order, then the larger count. A subclass gives
// the records and refreshes on its own change events.
class ItemListCpBasic : public QFDialogComponent {
 public:
  ItemListCpBasic(std::shared_ptr<eng::Prefab> cellRenderPrefab, eng::Handle<eng::Transform> listRoot);

  std::shared_ptr<eng::Prefab> CellRenderPrefab;
  eng::Handle<eng::Transform> listRootGo;

  // Rebuilds every cell from GetSourceItemVoList.
  void Refresh();
  void RecyleOldCellRender();
  void DoPushCellRenderByVo(const std::shared_ptr<ItemVo>& vo);
  void SortCellRender();

  // The cells shown, in display order.
  std::vector<ItemCellRenderBasic*> GetCells() const;

  // Negative when a goes before b.
  static int CompareCells(const ItemCellRenderBasic& a, const ItemCellRenderBasic& b);

 protected:
  virtual std::vector<std::shared_ptr<ItemVo>> GetSourceItemVoList() { return {}; }
  // Sets a subclass's own fields on a fresh cell before it refreshes.
  virtual void SetCellRenderProperty(ItemCellRenderBasic& cell) { (void)cell; }

 private:
  std::unique_ptr<std::vector<eng::Handle<ItemCellRenderBasic>>> mAllItemCellRenderList;
};
