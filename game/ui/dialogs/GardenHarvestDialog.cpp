/*
 * Shows the state of one plot and turns its two buttons into broadcasts that GardenDialogMediator
 * handles. OnShow fetches the shared plot record into mVo, and DoRefresh derives the picture, the
 * time left and the visible button group from that record and the game clock. No timer runs here:
 * the view is rebuilt on showing and after a speed-up. The mediator changes the same record, so a
 * later refresh sees its work without fetching it again.
 */
#include "game/ui/dialogs/GardenHarvestDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/GardenDialogArgs.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"
#include "game/ui/items/ItemIcon.h"

#include <string>

namespace {

// Reads as second 0 when there is no game record.
int NowSecond() {
  const auto& gameVo = VoManger::instance().gameVo;
  return gameVo ? gameVo->date.secondFromStart : 0;
}

bool IsRipe(const GardenVo& vo) { return vo.IsAlreadyFinish(NowSecond()); }

}  // namespace

void GardenHarvestDialog::OnShow(const std::any& index) {
  const int plot = GardenDialogArgs::ReadIndex(index, "GardenHarvestDialog");
  const auto& gameVo = VoManger::instance().gameVo;
  mVo = gameVo ? gameVo->GetOrCreateGardenVo(plot) : nullptr;
  DoRefresh();
}

// Each branch hides the other group before showing its own, so a speed-up that ripens the crop
// swaps the fertiliser button for the harvest button while the dialog stays open.
void GardenHarvestDialog::DoRefresh() {
  using D = WorkshopCostDisplay;
  if (!mVo) return;
  DoRefreshIcon();
  DoRefreshRemainTime();
  if (IsRipe(*mVo)) {
    D::SetActive(speedUpGroup.get(), false);
    D::SetActive(harvestGroup.get(), true);
    if (eng::Image* image = gainItemIcon.get()) {
      image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(ItemIcon::ICON_PATH + mVo->fruitMetaID));
    }
    const MetaItem* crop = MetaItemConfig::instance().GetMetaItemByID(mVo->fruitMetaID);
    D::SetText(gainItemNumTF.get(), "x" + std::to_string(crop ? crop->gainNum : 0));
    return;
  }
  D::SetActive(harvestGroup.get(), false);
  D::SetActive(speedUpGroup.get(), true);
  // Shown as owned over needed, for example 3/1. With none left the 0 turns red and the button is
  // disabled, which matters because the mediator takes the fertiliser without counting it.
  const int fertilizer = D::BagCount(GlobalConfig::FERTILIZER_META_ID);
  if (fertilizer <= 0) {
    D::SetText(fertilizerNumTF.get(), "<color=red>0</color>/1");
    D::SetInteractable(speedUpBtn.get(), false);
  } else {
    D::SetText(fertilizerNumTF.get(), std::to_string(fertilizer) + "/1");
    D::SetInteractable(speedUpBtn.get(), true);
  }
}

// Needs mVo to be set, which DoRefresh has checked. The stages are tested in order, since a later
// one only means something once the earlier ones are ruled out. A growing plot gives the name
// WorkToolPlants_2, a ripe one ends in its crop id instead. On either error the previous picture
// stays.
void GardenHarvestDialog::DoRefreshIcon() {
  std::string stage;
  if (!mVo->isAlreadyFixed) {
    stage = NOT_FIX_IMG_PR;
  } else if (!mVo->isDuringUse) {
    stage = FIXED_EMPTY_IMG_PR;
  } else if (IsRipe(*mVo)) {
    if (mVo->fruitMetaID.empty()) {
      eng::Log::Error("Garden is finish but fruitMetaID is null");
      return;
    }
    stage = mVo->fruitMetaID;
  } else {
    stage = DURING_GROW_IMG_PR;
  }
  const std::string name = "WorkToolPlants_" + stage;
  const std::string path = IMG_FOLDER_PATH + name;
  // Existence is tested first, so GetRes is not asked for a picture that is not there and the case
  // ends in the log line below.
  auto sprite = eng::Resources::Exists(path) ? QuillframeFacade::RES().GetRes<eng::Sprite>(path) : nullptr;
  if (!sprite) {
    eng::Log::Error("Gargen can't find sp with key: " + name);
    return;
  }
  if (eng::Image* image = icon.get()) image->SetSprite(sprite);
}

// Also relies on the mVo check in DoRefresh. Once the finish second is reached the label is hidden
// and its text left as it was.
void GardenHarvestDialog::DoRefreshRemainTime() {
  const int remain = mVo->finishTime - NowSecond();
  WorkshopCostDisplay::SetActive(remainTimeTF.get(), remain > 0);
  if (remain <= 0) return;
  // Whole units, the rest dropped: 93784 seconds give 1 day, 2 hours and 3 minutes, and the last 4
  // seconds are not shown. Anything under a minute reads as 0, 0, 0.
  const int day = remain / 86400;
  const int hour = (remain % 86400) / 3600;
  const int minute = (remain % 3600) / 60;
  WorkshopCostDisplay::SetText(
      remainTimeTF.get(),
      RuleText::FormatIndexed(QuillframeFacade::I18N().GetText("GardenHarvestDialog_01"),
                              {std::to_string(day), std::to_string(hour), std::to_string(minute)}));
}

void GardenHarvestDialog::OnClickSpeedUpBtn() {
  if (!mVo) return;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GARDEN_DIALOG_CLICK_SPEED_UP_BTN, mVo->index);
  // Counts on the handler having moved finishTime and taken the fertiliser by the time Broadcast
  // returns.
  DoRefresh();
}

void GardenHarvestDialog::OnClickHarvestBtn() {
  if (!mVo) return;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GARDEN_DIALOG_CLICK_HARVEST_BTN, mVo->index);
  // Harvesting empties the plot, so there is nothing left to show and the dialog closes instead of
  // refreshing.
  Close();
}

void GardenHarvestDialog::Awake() {
  DialogUtils::BindButton(speedUpBtn.get(), *this, &GardenHarvestDialog::OnClickSpeedUpBtn);
  DialogUtils::BindButton(harvestBtn.get(), *this, &GardenHarvestDialog::OnClickHarvestBtn);
}

void GardenHarvestDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  icon = D::ReadImage(fields, "icon");
  speedUpGroup = D::ReadObject(fields, "speedUpGroup");
  harvestGroup = D::ReadObject(fields, "harvestGroup");
  remainTimeTF = D::ReadText(fields, "remainTimeTF");
  fertilizerNumTF = D::ReadText(fields, "fertilizerNumTF");
  speedUpBtn = D::ReadButton(fields, "speedUpBtn");
  gainItemIcon = D::ReadImage(fields, "gainItemIcon");
  gainItemNumTF = D::ReadText(fields, "gainItemNumTF");
  harvestBtn = D::ReadButton(fields, "harvestBtn");
}
