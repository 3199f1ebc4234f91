#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

#include <vector>

class WorkshopCombineItemCellRender;

// The recipe list of a crafting workshop dialog: one pooled cell per item
// row of a sub type, in sortOrder; rebuilt on level, bag and account changes
// while shown. Works on the ToolWorkshopDialog's cell template and list root.
class WorkshopCombinListCp : public QFDialogComponent {
 public:
  void DoInitialize() override;
  void OnShow() override;
  void OnHide() override;

  void Refresh(int subType);
  // The stored sub type again (the event handler).
  void Refresh();

  const std::vector<eng::Handle<WorkshopCombineItemCellRender>>& cells() const { return mActiveCellRenderList; }
  int currentSubType() const { return mCurrentWorkshopSubType; }

 private:
  std::vector<eng::Handle<WorkshopCombineItemCellRender>> mActiveCellRenderList;
  int mCurrentWorkshopSubType = 0;
};
