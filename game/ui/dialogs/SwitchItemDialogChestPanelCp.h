#pragma once

#include "game/ui/items/ItemListCpBasic.h"

class ChestVo;

// One list of the chest dialog: the container's records or the bag's.
// Refreshes on every container change ("m45") while shown.
class SwitchItemDialogChestPanelCp : public ItemListCpBasic {
 public:
  enum class TYPE { SEARCH_CHEST = 0, BAG = 1 };

  SwitchItemDialogChestPanelCp(TYPE type, std::shared_ptr<eng::Prefab> cellRenderPrefab,
                               eng::Handle<eng::Transform> listRoot);

  TYPE type;

  void OnShow() override;
  void OnHide() override;

 protected:
  std::vector<std::shared_ptr<ItemVo>> GetSourceItemVoList() override;
  void SetCellRenderProperty(ItemCellRenderBasic& cell) override;

 private:
  std::shared_ptr<ChestVo> Container() const;
};
