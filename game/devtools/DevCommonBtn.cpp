/*
 * Handlers for developer buttons. The dialog openers hand a prefab name, and at times an argument,
 * to DevDialogs::Pop, while the others change the run's clock or broadcast a notification. Records
 * are looked up through VoManger on each click, so a handler works on whatever map or run is
 * current then, and one that finds no record opens or changes nothing.
 */
#include "game/devtools/DevCommonBtn.h"

#include "engine/core/Log.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/devtools/DevDialogs.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

void DevCommonBtn::OpenFixWorkshopDialog(const std::string& workShopType) {
  DevDialogs::Pop(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, workShopType);
}

void DevCommonBtn::OpenToolWorkshopDialog() { DevDialogs::Pop(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG); }

void DevCommonBtn::OpenFoodWorkshopDialog() { DevDialogs::Pop(DialogConfig::PREFAB_FOOD_WORKSHOP_DIALOG); }

void DevCommonBtn::OpenBedWorkshopDialog() { DevDialogs::Pop(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG); }

void DevCommonBtn::OpenSearchChestDialog() {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  // Null both without a map and when no building has been entered; either way the search is
  // skipped and the warning below is logged.
  const BuildingVo* building = map ? map->currentEnterBuildVo.get() : nullptr;
  if (building) {
    // Passive objects are searched before active ones, so a passive chest wins over an active one.
    for (const auto& list : {&building->allPassiveCreateStuffList, &building->allActiveCreateStuffList}) {
      for (const BuildingVo::StuffPtr& stuff : *list) {
        if (std::dynamic_pointer_cast<ChestVo>(stuff)) {
          // Returning at once keeps it to one dialog however many chests there are.
          DevDialogs::Pop(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, stuff->UID);
          return;
        }
      }
    }
  }
  eng::Log::Warning("[DEV] the current building has no chest to search");
}

void DevCommonBtn::OpenSafeHouseStorageBoxDialog() { DevDialogs::Pop(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE); }

void DevCommonBtn::OpenGameLoseDialog() { DevDialogs::Pop(DialogConfig::PREFAB_GAME_LOSE_DIALOG); }

void DevCommonBtn::AddGameTime(int addMin) {
  const std::shared_ptr<GameVo>& game = VoManger::instance().gameVo;
  if (!game) return;
  // The day, hour and minute are derived from this total, so Recalculate has to follow: adding 90
  // moves the clock by a minute and a half.
  game->date.secondFromStart += addMin;
  game->date.Recalculate();
}

void DevCommonBtn::SendCDNotify() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::USE_ITEM_IN_GAME_UI, std::string("111"));
}

void DevCommonBtn::FlyErrorMsg() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                                       QuillframeFacade::I18N().GetText("Error_01"));
}
