#pragma once

#include "engine/core/Handle.h"
#include "game/ui/dialogs/TradeNPCDialogConfig.h"

#include <string>
#include <vector>

namespace eng {
class Transform;
}
class TradeDialogDTO;
class TradeItemCellRender;

// One of the four trade lists: its entries drawn as pooled cells of at most
// one stack each, tradable cells first, then the higher item sort order,
// then the later-made cell.
class TradeListCp {
 public:
  TradeListCp(TradeDialogDTO& dto, TradeNPCDialogConfig::TYPE kind, eng::Handle<eng::Transform> root);

  void Refresh();
  void RecycleAll();

  // The cells shown, in display order.
  std::vector<TradeItemCellRender*> GetCells() const;

  TradeNPCDialogConfig::TYPE mListType;
  eng::Handle<eng::Transform> mListRootTrans;

 private:
  bool IsTradable(const std::string& metaID) const;
  void Sort();

  TradeDialogDTO& mDTO;
  std::vector<eng::Handle<TradeItemCellRender>> mAllCellRenderList;
};
