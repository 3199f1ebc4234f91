/*
 * Turns a tap on a chest dialog cell into a broadcast carrying the item and the container, and
 * leaves the move itself to the listeners.
 */
#include "game/ui/dialogs/SwitchItemCellRender.h"

#include "engine/res/PrefabFields.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void SwitchItemCellRender::OnClickCellRender() {
  if (!vo || !chestVo) return;
  switch (type) {
    case TYPE::BAG:
      QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_BAG_ITEM, vo, chestVo);
      return;
    case TYPE::SEARCH_CHEST:
      QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, vo, chestVo);
      return;
    case TYPE::SAFE_HOUSE_CHEST: return;
  }
}

void SwitchItemCellRender::ReadCellFields(const eng::PrefabFields& fields) {
  // A number outside the three types matches no case in OnClickCellRender, so a tap on such a cell
  // does nothing.
  type = static_cast<TYPE>(fields.GetInt("cellType", static_cast<int>(type)));
}
