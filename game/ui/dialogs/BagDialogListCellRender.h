#pragma once

#include "game/ui/items/ItemCellRenderBasic.h"

// A bag cell of the bag dialog: a tap explains the record with its actions.
class BagDialogListCellRender : public ItemCellRenderBasic {
 public:
  void OnClickCellRender() override;
};
