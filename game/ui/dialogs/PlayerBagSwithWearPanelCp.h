#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

#include <memory>
#include <vector>

class PlayerBagDialog;
class PlayerWearableItemCellRender;
class PlayerWearItem;

// The candidates for one slot of the bag dialog: every unworn bag record of
// the slot's wear type, plus the slot's own record (with its remove button).
// Lists again on "m42" while shown, for the slot last tapped.
class PlayerBagSwithWearPanelCp : public QFDialogComponent {
 public:
  void DoInitialize() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshWearableItemList(PlayerWearItem* slot);
  void Refresh();

  const std::vector<eng::Handle<PlayerWearableItemCellRender>>& cells() const { return *mAllWearableItemList; }
  PlayerWearItem* currentSelectItem() const { return mCurrentSelectItem.get(); }

 private:
  PlayerBagDialog* Dialog() const;

  std::unique_ptr<std::vector<eng::Handle<PlayerWearableItemCellRender>>> mAllWearableItemList;
  eng::Handle<PlayerWearItem> mCurrentSelectItem;
};
