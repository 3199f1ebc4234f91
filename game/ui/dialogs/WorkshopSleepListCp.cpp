/*
 * Passes the open bed dialog to each of its sleep cells, once on show and again on every listened
 * event. The cells compute their own content; this component only decides when.
 */
#include "game/ui/dialogs/WorkshopSleepListCp.h"

#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/BedWorkshopDialog.h"
#include "game/ui/dialogs/WorkshopSleepInfoCellRender.h"

namespace {

constexpr const char* EVENTS[] = {NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE, NotifyConfig::PLAYER_VO_PROPERTY_CHANGE};

}  // namespace

void WorkshopSleepListCp::OnShow() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().AddListener(name, this, &WorkshopSleepListCp::Refresh);
  Refresh();
}

void WorkshopSleepListCp::OnHide() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().RemoveListener(name, this, &WorkshopSleepListCp::Refresh);
}

void WorkshopSleepListCp::Refresh() {
  auto* dialog = dynamic_cast<BedWorkshopDialog*>(GetDialog());
  if (!dialog) return;
  // Empty entries are skipped, so a dialog with fewer live cells still refreshes the rest.
  for (const auto& cell : dialog->allSleepCellRender) {
    if (WorkshopSleepInfoCellRender* live = cell.get()) live->Refresh(dialog);
  }
}
