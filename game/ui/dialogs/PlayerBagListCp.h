#pragma once

#include "game/ui/items/ItemListCpBasic.h"

// The bag dialog's list of the bag; follows bag, property and wear changes while shown.
class PlayerBagListCp : public ItemListCpBasic {
 public:
  using ItemListCpBasic::ItemListCpBasic;

  void OnShow() override;
  void OnHide() override;

 protected:
  std::vector<std::shared_ptr<ItemVo>> GetSourceItemVoList() override;
};
