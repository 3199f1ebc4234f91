#pragma once

#include "game/ui/items/ItemCellRenderBasic.h"

#include <memory>

class ChestVo;

// A cell of the chest dialog. A bag cell moves one unit into the container
// ("m66"), a container cell one unit into the bag ("m68"); a cell of type
// SAFE_HOUSE_CHEST moves nothing.
class SwitchItemCellRender : public ItemCellRenderBasic {
 public:
  enum class TYPE { BAG = 0, SEARCH_CHEST = 1, SAFE_HOUSE_CHEST = 2 };

  // Template setting: "cellType" (0 bag, 1 chest, 2 storage display).
  TYPE type = TYPE::BAG;
  std::shared_ptr<ChestVo> chestVo;

  void OnClickCellRender() override;

 protected:
  void ReadCellFields(const eng::PrefabFields& fields) override;
};
