/*
 * Carries out the requests the workshop dialogs broadcast: level up, craft and sleep. Each handler
 * fetches the records and the config row and returns before changing anything if one is missing.
 * It then applies the costs and gains, moves the game clock on and reports a custom event. The
 * dialogs are not called directly; the handlers work on the records and send notifications.
 */
#include "game/ui/dialogs/WorkshopDialogMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <cmath>
#include <string>

namespace {

void CustomEvent(const std::string& name, const GameRunServices::Pairs& data) {
  // The hook is optional; when none is set, the event is dropped.
  if (const auto& send = GameRunServices::Get().customEvent) send(name, data);
}

}  // namespace

void WorkshopDialogMediator::RegisterEvent() {
  // The handler parameters follow what each event carries: a workshop type, a product id and a
  // sleep index.
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN, this,
                  &WorkshopDialogMediator::OnReceiveLevelupShop);
  bus.AddListener(NotifyConfig::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, this,
                  &WorkshopDialogMediator::OnReceiveClickCombineBtn);
  bus.AddListener(NotifyConfig::WORKSHOP_DIALOG_CLICK_SLEEP_BTN, this, &WorkshopDialogMediator::OnReceiveClickSleepBtn);
}

void WorkshopDialogMediator::OnReceiveLevelupShop(const std::string& workshopType) {
  VoManger& vo = VoManger::instance();
  if (!vo.gameVo || !vo.playerVo) return;
  const int level = vo.gameVo->GetWorkshopLevelByType(workshopType);
  // A missing row (unknown type, beyond the table) is logged by the lookup; nothing changes.
  const MetaWorkShopLevelInfo* row = MetaWorkshopConfig::instance().GetWorkshopLevelInfo(workshopType, level + 1);
  if (!row) return;
  // The item-use rule: a cost item with use effects also acts on the player.
  for (const MetaCombineInfo& cost : row->itemCost) {
    if (PlayerVoHanlder::UseNoDurabilityItem(cost.metaID, cost.num) != PlayerVoHanlder::USE_ITEM_RESULT::USED) {
      eng::Log::Error("Workshop level-up could not take " + std::to_string(cost.num) + " of " + cost.metaID);
    }
  }
  // The plain cost of the row, without the energy percent that a craft applies.
  vo.playerVo->property.SubEnergy(row->energyCost);
  vo.gameVo->date.AddSecond(row->timeCost);
  // Stored before the change event is sent, so that its listeners read the new level.
  vo.gameVo->SetWorkshopLevelByType(workshopType, level + 1);
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.LaterBroadcast(NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE);
  // The first step, from level 0 to 1, gives no message; from 1 to 2 and onwards it does.
  if (level >= 1) bus.LaterBroadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, QuillframeFacade::I18N().GetText(LEVEL_UP_FLY_MSG));
  CustomEvent("levelUpWorkshop", {{"type", workshopType}, {"level", std::to_string(level + 1)}});
}

void WorkshopDialogMediator::OnReceiveClickCombineBtn(const std::string& productId) {
  VoManger& vo = VoManger::instance();
  if (!vo.gameVo || !vo.playerVo) return;
  const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(productId);
  if (!meta) return;
  const float percent = vo.gameVo->GetItemCostPercent(productId);
  // Holds the rounded need of each cost at the same index as itemCost, so the second loop takes
  // exactly what was tested.
  std::vector<int> needs;
  needs.reserve(meta->itemCost.size());
  for (const MetaCombineInfo& cost : meta->itemCost) {
    // The same rounding as in WorkshopCostDisplay::ShowItemCosts, so the need shown is the need
    // charged: 0.75 x 5 = 3.75 takes 4.
    const int need = static_cast<int>(std::ceil(percent * static_cast<float>(cost.num)));
    const int have = vo.playerVo->GetBagNoDurabilityItemNumByMetaID(cost.metaID);
    // Every cost is tested before the first is taken; returning here leaves bag, stats and clock
    // untouched.
    if (have < need) {
      eng::Log::Error(RuleText::FormatIndexed("Try to combine item, but not have enough item: {0} need num: {1} have num: {2}",
                                              {cost.metaID, std::to_string(need), std::to_string(have)}));
      return;
    }
    needs.push_back(need);
  }
  for (std::size_t i = 0; i < meta->itemCost.size(); ++i) {
    PlayerVoHanlder::SubNoDurabilityItem(meta->itemCost[i].metaID, needs[i]);
  }
  PlayerProperty& property = vo.playerVo->property;
  // Both stat costs are rounded up after the percent: 0.5 x 5 = 2.5 takes 3, so a reduced cost
  // above zero never becomes free.
  property.SubHungry(static_cast<int>(std::ceil(vo.gameVo->hungryCostPercent * static_cast<float>(meta->hungryCost))));
  property.SubEnergy(static_cast<int>(std::ceil(vo.gameVo->energyCostPercent * static_cast<float>(meta->energyCost))));
  vo.gameVo->date.AddSecond(meta->timeCost);
  PlayerVoHanlder::GainItem(productId, meta->gainNum);
  // 1 to 101: a percent of 100 still misses on 101.
  const int draw = eng::Random::Range(1, 102);
  // A percent of 30 wins on draws 1 to 30, which is 30 of 101 cases; 0 never wins, since the
  // lowest draw is 1.
  if (vo.gameVo->GetDoubelGainPercent(productId) >= draw) {
    // The bonus repeats the recipe's full gain: with gainNum 2 it asks for another 2.
    PlayerVoHanlder::ExtraGainItem(productId, meta->gainNum, EXTRA_GAIN_DELAY);
  }
  CustomEvent("combinItem", {{"ID", productId}});
}

void WorkshopDialogMediator::OnReceiveClickSleepBtn(int index) {
  VoManger& vo = VoManger::instance();
  if (!vo.gameVo || !vo.playerVo) return;
  const int level = vo.gameVo->GetWorkshopLevelByType(MetaWorkshopConfig::WORKSHOP_TYPE_BED);
  // The index selects a sleep option among those of the present bed level, so the same index can
  // mean another row after a level-up.
  const MetaWorkshopSleepInfo* row = MetaWorkshopConfig::instance().GetSleepInfoByLevelAndIndex(level, index);
  if (!row) return;
  PlayerProperty& property = vo.playerVo->property;
  // Hunger is scaled and rounded up as for a craft, while the gains below are rounded down.
  const int hungry = static_cast<int>(std::ceil(vo.gameVo->hungryCostPercent * static_cast<float>(row->hungryCost)));
  // Percent times maximum, then times 0.01, in single precision, then the floor.
  const float bloodGain = static_cast<float>(row->gainBloodPercent) * static_cast<float>(property.maxBlood);
  const float energyGain = static_cast<float>(row->gainEnergyPercent) * static_cast<float>(property.maxEnergy);
  // For example, 25 percent of a maximum of 130 is 3250 x 0.01 = 32.5, which adds 32.
  const int blood = static_cast<int>(std::floor(bloodGain * 0.01f));
  const int energy = static_cast<int>(std::floor(energyGain * 0.01f));
  property.AddBlood(blood);
  property.AddEnergy(energy);
  property.SubHungry(hungry);
  vo.gameVo->date.AddSecond(row->timeCost);
  CustomEvent("sleepInBed", {{"bedLevel", std::to_string(level)}, {"sleepType", std::to_string(index)}});
  // Read after the clock has moved on, so the buff is counted from the end of the sleep and not
  // from its start. With secondFromStart now at 30000 and a sleepBuffTime of 3600, it finishes at
  // 33600.
  const int finish = vo.gameVo->date.secondFromStart + row->sleepBuffTime;
  vo.playerVo->AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_NO_SLEEP, finish, row->sleepBuffTime));
}
