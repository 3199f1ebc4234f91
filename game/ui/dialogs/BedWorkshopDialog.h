#pragma once

#include "game/ui/dialogs/WorkshopDialogBasic.h"

#include <vector>

class WorkshopSleepInfoCellRender;

// "BedWorkShopDialog": the bed's level-up area and its fixed sleep option
// cells, covered while the player is still rested ("Buff001"); the cover is
// decided when the dialog shows.
//
// Template fields (besides the base's): "allSleepCellRender" (cell paths),
// "canNotSleepCover".
class BedWorkshopDialog : public WorkshopDialogBasic {
 public:
  std::vector<eng::Handle<WorkshopSleepInfoCellRender>> allSleepCellRender;
  eng::Handle<eng::GameObject> canNotSleepCover;

  void Initialize() override;
  void OnShow() override;
  void OnHide() override {}
  void RefreshCanNotSleepCover();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
