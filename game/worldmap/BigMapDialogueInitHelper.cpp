/*
 * Picks the story dialogue to open on the world map. TryToShowDialogue walks the table and stops
 * at the first row that DoTryShowDialuge accepts, so a second row that is also due waits for a
 * later call. The run's talk history is the memory between calls.
 */
#include "game/worldmap/BigMapDialogueInitHelper.h"

#include "engine/core/Log.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/worldmap/BigMapSceneBossInitHelper.h"

// Table order is priority. The size is fixed in the header: a row left out here would be
// zero-filled, and its null metaID cannot become a std::string.
const BigMapDialogueInitHelper::Row BigMapDialogueInitHelper::ROWS[6] = {
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_01, GlobalConfig::BIG_MAP_DIALOGUE_ID_01},
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_02, GlobalConfig::BIG_MAP_DIALOGUE_ID_02},
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_03, GlobalConfig::BIG_MAP_DIALOGUE_ID_03},
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_04, GlobalConfig::BIG_MAP_DIALOGUE_ID_04},
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_05, GlobalConfig::BIG_MAP_DIALOGUE_ID_05},
    {GlobalConfig::BIG_MAP_DIALOGUE_DAY_06, GlobalConfig::BIG_MAP_DIALOGUE_ID_06},
};

bool BigMapDialogueInitHelper::TryToShowDialogue() {
  if (BigMapSceneBossInitHelper::isPlayedBossShowTimeCG) return false;
  for (const Row& row : ROWS) {
    if (DoTryShowDialuge(row.day, row.metaID)) return true;
  }
  return false;
}

bool BigMapDialogueInitHelper::DoTryShowDialuge(int day, const std::string& metaID) {
  const auto& run = VoManger::instance().gameVo;
  if (!run || run->date.day < day || run->IsHaveTalkHistory(metaID)) return false;
  eng::Log::Info("Pop BigMap Talk: " + metaID);
  // Recorded before the dialog opens, so the row counts as shown, and the result is true, even
  // when there is no dialog manager.
  run->TryToAddHistory(metaID, TalkHistoryVo::TYPE_DIALOGUE);
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, metaID, true);
  return true;
}
