/*
 * Records the mission item in the run's history, then opens its info dialog.
 */
#include "game/devtools/DevOpenMissionItemInfoDialog.h"

#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/devtools/DevDialogs.h"

void DevOpenMissionItemInfoDialog::OnClickBtn(const std::string& metaID) {
  // Without a run only the history entry is skipped; the dialog still opens.
  if (const std::shared_ptr<GameVo>& game = VoManger::instance().gameVo) {
    game->TryToAddHistory(metaID, TalkHistoryVo::TYPE_MISSION_ITEM);
  }
  DevDialogs::Pop(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, metaID, true);
}
