/*
 * Shows the price of bringing a broken workshop to level 1 and announces the player's decision to
 * repair it. The workshop type given to OnShow drives everything: it forms the text keys, selects
 * the price row and is the payload of the broadcast sent on a click. Charging and repairing are up
 * to the listeners.
 */
#include "game/ui/dialogs/FixWorkshopDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

void FixWorkshopDialog::OnShow(const std::any& type) {
  using D = WorkshopCostDisplay;
  // An argument that is not text leaves the type empty, and the keys below become "_Name" and
  // "_FixDesc".
  workshopType = DialogUtils::ReadText(type, "FixWorkshopDialog");
  QFI18NManger& i18n = QuillframeFacade::I18N();
  D::SetText(titleTF.get(),
             RuleText::FormatIndexed(i18n.GetText("Dialog_FixWorkshop_01"), {i18n.GetText(workshopType + "_Name")}));
  // The type is the key's prefix: "Tool" gives "Tool_Name" and "Tool_FixDesc", so a new type needs
  // both texts besides its level-1 row.
  D::SetText(descTF.get(), i18n.GetText(workshopType + "_FixDesc"));
  const MetaWorkShopLevelInfo* row = MetaWorkshopConfig::instance().GetWorkshopLevelInfo(workshopType, 1);
  if (!row) {
    // Without a price row there is nothing to agree to, so the button must not send the type.
    D::SetInteractable(fixBtn.get(), false);
    return;
  }
  D::Show(row->itemCost, row->timeCost, row->energyCost, timeCostTF.get(), energyCostTF.get(), levelupItemArray,
          fixBtn.get());
}

void FixWorkshopDialog::OnClickFixBtn() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN, workshopType);
  Close();
}

void FixWorkshopDialog::Awake() { DialogUtils::BindButton(fixBtn.get(), *this, &FixWorkshopDialog::OnClickFixBtn); }

void FixWorkshopDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  titleTF = D::ReadText(fields, "titleTF");
  descTF = D::ReadText(fields, "descTF");
  timeCostTF = D::ReadText(fields, "timeCostTF");
  energyCostTF = D::ReadText(fields, "energyCostTF");
  fixBtn = D::ReadButton(fields, "fixBtn");
  levelupItemArray = D::ReadIcons(*this, fields, "levelupItemArray");
}
