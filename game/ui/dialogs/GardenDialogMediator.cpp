/*
 * Carries out the garden actions on the plot records. A dialog broadcasts a click with the plot
 * index, and the handler registered for it in RegisterEvent finds the plot through Plot, settles
 * the costs or the yield, changes the plot's fields and queues the change notice. A plot goes from
 * broken to empty to growing, and harvesting makes it empty again. Ripeness is not a stored stage:
 * it follows from finishTime and the game clock.
 */
#include "game/ui/dialogs/GardenDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>
#include <string>

namespace {

// Null unless both records exist, so a handler that got a plot can use gameVo and playerVo without
// testing them again.
std::shared_ptr<GardenVo> Plot(int index) {
  const auto& gameVo = VoManger::instance().gameVo;
  return gameVo && VoManger::instance().playerVo ? gameVo->GetOrCreateGardenVo(index) : nullptr;
}

void AnnounceChange() { QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE); }

}  // namespace

// Has to run before a garden dialog is used, or its clicks reach no handler. Handler parameters
// must match what is broadcast: planting sends an int and a const MetaItem*, speeding up and
// harvesting only the int.
void GardenDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::GARDEN_DIALOG_CLICK_FIX_BTN, this, &GardenDialogMediator::OnReceiveFixGardenBtn);
  bus.AddListener(NotifyConfig::GARDEN_DIALOG_CLICK_PLANT_BTN, this, &GardenDialogMediator::OnReceivePlantBtn);
  bus.AddListener(NotifyConfig::GARDEN_DIALOG_CLICK_SPEED_UP_BTN, this,
                  &GardenDialogMediator::OnReceiveClickSpeedUpBtn);
  bus.AddListener(NotifyConfig::GARDEN_DIALOG_CLICK_HARVEST_BTN, this,
                  &GardenDialogMediator::OnReceiveClickHarvestBtn);
}

void GardenDialogMediator::OnReceiveFixGardenBtn(int index) {
  const auto plot = Plot(index);
  if (!plot) return;
  VoManger& vo = VoManger::instance();
  // Without the repair row (logged by the lookup) the plot stays broken.
  const MetaWorkShopLevelInfo* row =
      MetaWorkshopConfig::instance().GetWorkshopLevelInfo(MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN, 1);
  if (!row) return;
  // The item-use rule, as for a workshop repair: use effects included.
  for (const MetaCombineInfo& cost : row->itemCost) {
    if (PlayerVoHanlder::UseNoDurabilityItem(cost.metaID, cost.num) != PlayerVoHanlder::USE_ITEM_RESULT::USED) {
      eng::Log::Error("Garden repair could not take " + std::to_string(cost.num) + " of " + cost.metaID);
    }
  }
  vo.playerVo->property.SubEnergy(row->energyCost);
  // A repair moves the game clock on at once, while planting leaves the clock alone and sets a
  // later finishTime.
  vo.gameVo->date.AddSecond(row->timeCost);
  plot->isAlreadyFixed = true;
  AnnounceChange();
}

void GardenDialogMediator::OnReceivePlantBtn(int index, const MetaItem* crop) {
  const auto plot = Plot(index);
  if (!plot || !crop) return;
  VoManger& vo = VoManger::instance();
  for (const MetaCombineInfo& cost : crop->itemCost) PlayerVoHanlder::SubNoDurabilityItem(cost.metaID, cost.num);
  vo.playerVo->property.SubEnergy(crop->energyCost);
  // An absolute game second: planted at 1000 with a timeCost of 3600, the crop gets finishTime
  // 4600.
  plot->finishTime = vo.gameVo->date.secondFromStart + crop->timeCost;
  plot->fruitMetaID = crop->ID;
  plot->isDuringUse = true;
  AnnounceChange();
}

void GardenDialogMediator::OnReceiveClickSpeedUpBtn(int index) {
  const auto plot = Plot(index);
  if (!plot) return;
  const MetaItem* fertilizer = MetaItemConfig::instance().GetMetaItemByID(GlobalConfig::FERTILIZER_META_ID);
  // The first effect's value is the number of seconds saved, cut to a whole number, or 0 without a
  // row or an effect. With 1800, a finishTime of 4600 becomes 2800.
  const int seconds = fertilizer && !fertilizer->effect.empty() ? static_cast<int>(fertilizer->effect.front().value) : 0;
  // May pass the current second: the crop is then ripe at once.
  plot->finishTime -= seconds;
  PlayerVoHanlder::SubNoDurabilityItem(GlobalConfig::FERTILIZER_META_ID, 1);
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG,
                                            QuillframeFacade::I18N().GetText(SPEED_UP_FLY_MSG));
  AnnounceChange();
}

void GardenDialogMediator::OnReceiveClickHarvestBtn(int index) {
  const auto plot = Plot(index);
  if (!plot) return;
  // Looked up before fruitMetaID is cleared below, as that id is what tells which crop stood here.
  // Without a row nothing is gained, but the plot is still emptied.
  if (const MetaItem* crop = MetaItemConfig::instance().GetMetaItemByID(plot->fruitMetaID)) {
    PlayerVoHanlder::GainItem(crop->ID, crop->gainNum);
  }
  plot->isDuringUse = false;
  plot->fruitMetaID.clear();
  plot->finishTime = GardenVo::NO_FINISH_TIME;
  AnnounceChange();
}
