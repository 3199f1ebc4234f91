/*
 * Redraws the whole level-up area from the current workshop level and the config table. OnShow
 * hooks Refresh to the events and draws once; OnHide unhooks it. Refresh keeps no state between
 * runs, so an event simply repeats it in full.
 */
#include "game/ui/dialogs/WorkshopLevelupCp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/WorkshopDialogBasic.h"

#include <string>

namespace {

// One list for adding and removing keeps the two loops paired; an event added here needs no change
// elsewhere.
constexpr const char* EVENTS[] = {NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE, NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE};

}  // namespace

void WorkshopLevelupCp::OnShow() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().AddListener(name, this, &WorkshopLevelupCp::Refresh);
  Refresh();
}

void WorkshopLevelupCp::OnHide() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().RemoveListener(name, this, &WorkshopLevelupCp::Refresh);
}

void WorkshopLevelupCp::Refresh() {
  // The texts, button and item slots belong to the dialog, so under another dialog type nothing is
  // drawn.
  auto* dialog = dynamic_cast<WorkshopDialogBasic*>(GetDialog());
  if (!dialog) return;
  using D = WorkshopCostDisplay;
  QFI18NManger& i18n = QuillframeFacade::I18N();
  const std::string& type = dialog->workshopType;
  const std::string name = i18n.GetText(type + "_Name");
  const int level = dialog->CurrentLevel();
  const int highest = MetaWorkshopConfig::instance().GetWorkshopMaxLevel(type);
  // Level 0 or below takes only the name; level 2 also passes "2" as the second argument.
  D::SetText(dialog->workshopTitleTF.get(),
             level <= 0 ? RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_08"), {name})
                        : RuleText::FormatIndexed(i18n.GetText("Dialog_WorkShop_02"), {name, std::to_string(level)}));
  D::SetText(dialog->workshopDestTF.get(), i18n.GetText(type + "_Desc"));
  // At level 2 of 3 the price of level 3 follows; at 3 of 3 Refresh stops before it would look up
  // a level 4.
  const bool canRise = level < highest;
  D::SetActive(dialog->reachMaxLevelTF.get(), !canRise);
  D::SetActive(dialog->canLevelupGroup.get(), canRise);
  if (!canRise) return;
  // A row the table lacks (logged by the lookup) leaves the button off.
  const MetaWorkShopLevelInfo* row = MetaWorkshopConfig::instance().GetWorkshopLevelInfo(type, level + 1);
  if (!row) {
    D::SetInteractable(dialog->levelupBtn.get(), false);
    return;
  }
  D::Show(row->itemCost, row->timeCost, row->energyCost, dialog->workshopLevelupTimeCostTF.get(),
          dialog->workshopLevelupEnergyCostTF.get(), dialog->levelupItemArray, dialog->levelupBtn.get());
}
