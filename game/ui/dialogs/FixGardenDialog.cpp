/*
 * Shows what repairing one garden plot costs and passes the player's consent on as a broadcast.
 * OnShow keeps the plot index, fills the texts and hands the price row to WorkshopCostDisplay;
 * OnClickFixBtn later sends that same index. The dialog itself neither takes the cost nor repairs
 * anything, which is left to whoever listens.
 */
#include "game/ui/dialogs/FixGardenDialog.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/GardenDialogArgs.h"

void FixGardenDialog::OnShow(const std::any& index) {
  using D = WorkshopCostDisplay;
  mNeedFixGardenIndex = GardenDialogArgs::ReadIndex(index, "FixGardenDialog");
  QFI18NManger& i18n = QuillframeFacade::I18N();
  // The title pattern is the one the workshop repair dialog uses, with the garden's name put in.
  D::SetText(titleTF.get(),
             RuleText::FormatIndexed(i18n.GetText("Dialog_FixWorkshop_01"), {i18n.GetText("Garden_Name")}));
  D::SetText(descTF.get(), i18n.GetText("Garden_FixDesc"));
  // Without the repair row (logged by the lookup) the plot cannot be repaired.
  const MetaWorkShopLevelInfo* row =
      MetaWorkshopConfig::instance().GetWorkshopLevelInfo(MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN, 1);
  if (!row) {
    // Returning here also skips the price display, so the cost texts and icons keep whatever they
    // held before.
    D::SetInteractable(fixBtn.get(), false);
    return;
  }
  D::Show(row->itemCost, row->timeCost, row->energyCost, timeCostTF.get(), energyCostTF.get(), levelupItemArray,
          fixBtn.get());
}

void FixGardenDialog::OnClickFixBtn() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GARDEN_DIALOG_CLICK_FIX_BTN, mNeedFixGardenIndex);
  Close();
}

// Relies on fixBtn having been read from the template already; a null button would be left without
// a handler.
void FixGardenDialog::Awake() { DialogUtils::BindButton(fixBtn.get(), *this, &FixGardenDialog::OnClickFixBtn); }

void FixGardenDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  using D = WorkshopCostDisplay;
  titleTF = D::ReadText(fields, "titleTF");
  descTF = D::ReadText(fields, "descTF");
  timeCostTF = D::ReadText(fields, "timeCostTF");
  energyCostTF = D::ReadText(fields, "energyCostTF");
  fixBtn = D::ReadButton(fields, "fixBtn");
  levelupItemArray = D::ReadIcons(*this, fields, "levelupItemArray");
}
