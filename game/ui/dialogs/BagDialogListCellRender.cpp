/*
 * Passes the cell's record to the info dialog as its argument; without a record or a dialog
 * manager the tap does nothing.
 */
#include "game/ui/dialogs/BagDialogListCellRender.h"

#include "game/data/config/DialogConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/QFDialogManger.h"

void BagDialogListCellRender::OnClickCellRender() {
  if (!vo) return;
  if (QFDialogManger* manager = QFDialogManger::instance()) {
    manager->PopDialog(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG, vo);
  }
}
