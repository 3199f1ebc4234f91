/*
 * Draws one sleep option from the bed level and its own index, and turns a press into broadcasts.
 * ReadFields binds the widgets and Awake the button, while each Refresh stores the dialog that a
 * later press closes. Refresh ends in one of three states: locked, no table row, or priced with
 * the button on or off.
 */
#include "game/ui/dialogs/WorkshopSleepInfoCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/WorkshopCostDisplay.h"

#include <cmath>
#include <string>

void WorkshopSleepInfoCellRender::Refresh(QFDialogBasic* dialog) {
  using D = WorkshopCostDisplay;
  mDialog = dialog;
  const auto& gameVo = VoManger::instance().gameVo;
  // Without a game record the bed counts as level 0, so the cell shows the lock.
  const int level = gameVo ? gameVo->GetWorkshopLevelByType(MetaWorkshopConfig::WORKSHOP_TYPE_BED) : 0;
  QFI18NManger& i18n = QuillframeFacade::I18N();
  if (level == 0) {
    D::SetActive(normalGroup.get(), false);
    D::SetInteractable(sleepBtn.get(), false);
    D::SetActive(levelLockTF.get(), true);
    D::SetText(levelLockTF.get(),
               RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_03"), {"1", i18n.GetText("Bed_Name")}));
    return;
  }
  // Undoes the lock state, since the same cell is refreshed again when the bed rises from 0 to 1.
  D::SetActive(levelLockTF.get(), false);
  D::SetActive(normalGroup.get(), true);
  const MetaWorkshopSleepInfo* row = MetaWorkshopConfig::instance().GetSleepInfoByLevelAndIndex(level, index);
  // With the lock label already hidden, a missing row leaves neither text group showing and the
  // button off.
  if (!row) {
    D::SetActive(normalGroup.get(), false);
    D::SetInteractable(sleepBtn.get(), false);
    return;
  }
  D::SetText(msg1TF.get(), RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_06"), {D::HoursText(row->timeCost)}));
  D::SetText(msg2TF.get(), RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_07"),
                                                   {std::to_string(row->gainBloodPercent),
                                                    std::to_string(row->gainEnergyPercent)}));
  const float percent = gameVo ? gameVo->hungryCostPercent : 1.0f;
  // Rounds up, so a fraction costs a full point: 0.5 of 15 is 7.5 and costs 8. With 8 hunger the
  // button is on; with 7 the cost turns red and the button goes off.
  const int cost = static_cast<int>(std::ceil(percent * static_cast<float>(row->hungryCost)));
  const bool canPay = D::CurrentHungry() >= cost;
  D::SetText(hungryCostTF.get(), canPay ? "-" + std::to_string(cost) : "-<color=red>" + std::to_string(cost) + "</color>");
  D::SetInteractable(sleepBtn.get(), canPay);
}

void WorkshopSleepInfoCellRender::OnClickSleepBtn() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // The sleep request goes out before the dialog closes. After Close only the local bus is used,
  // so the last step does not depend on this cell's members.
  bus.Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_SLEEP_BTN, index);
  if (QFDialogBasic* dialog = mDialog.get()) dialog->Close();
  bus.LaterBroadcast(NotifyConfig::GUI_SHOW_SLEEP_EFFECT);
}

void WorkshopSleepInfoCellRender::Awake() {
  DialogUtils::BindButton(sleepBtn.get(), *this, &WorkshopSleepInfoCellRender::OnClickSleepBtn);
}

void WorkshopSleepInfoCellRender::ReadFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  index = fields.GetInt("index", index);
  msg1TF = D::ReadText(fields, "msg1TF");
  msg2TF = D::ReadText(fields, "msg2TF");
  hungryCostTF = D::ReadText(fields, "hungryCostTF");
  sleepBtn = D::ReadButton(fields, "sleepBtn");
  levelLockTF = D::ReadText(fields, "levelLockTF");
  normalGroup = D::ReadObject(fields, "normalGroup");
}
