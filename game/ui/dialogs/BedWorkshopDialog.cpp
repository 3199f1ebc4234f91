/*
 * Builds the bed's dialog from two sub-components, one for levelling up and one for the sleep
 * list, on top of the shared workshop behaviour. The cover over the sleep options follows the
 * player's no-sleep buff and is set before the base class runs its own show steps.
 */
#include "game/ui/dialogs/BedWorkshopDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/ui/dialogs/WorkshopLevelupCp.h"
#include "game/ui/dialogs/WorkshopSleepInfoCellRender.h"
#include "game/ui/dialogs/WorkshopSleepListCp.h"

void BedWorkshopDialog::Initialize() {
  AddSubComponent(std::make_unique<WorkshopLevelupCp>());
  AddSubComponent(std::make_unique<WorkshopSleepListCp>());
}

void BedWorkshopDialog::OnShow() {
  RefreshCanNotSleepCover();
  WorkshopDialogBasic::OnShow();
}

void BedWorkshopDialog::RefreshCanNotSleepCover() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // Without a player record the cover stays hidden.
  const bool rested = player && player->GetBuffVoByID(GlobalConfig::BUFF_ID_NO_SLEEP) != nullptr;
  WorkshopCostDisplay::SetActive(canNotSleepCover.get(), rested);
}

void BedWorkshopDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  WorkshopDialogBasic::ReadDialogFields(fields);
  // Emptied first, so reading the fields again does not append the cells twice.
  allSleepCellRender.clear();
  for (const std::string& path : fields.GetStrings("allSleepCellRender")) {
    eng::Transform* found = transform().Find(path);
    auto* cell = found ? found->gameObject().GetComponent<WorkshopSleepInfoCellRender>() : nullptr;
    if (!cell) eng::Log::Error(fields.context() + ": no WorkshopSleepInfoCellRender at \"" + path + "\"");
    // A missing cell still gets an empty handle, which keeps positions equal to the path list: the
    // third path stays at index 2. Users of the list must test each handle.
    allSleepCellRender.emplace_back(cell);
  }
  canNotSleepCover = WorkshopCostDisplay::ReadObject(fields, "canNotSleepCover");
}
