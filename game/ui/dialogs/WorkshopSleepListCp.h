#pragma once

#include "game/framework/QFDialogComponent.h"

// Refreshes the bed dialog's sleep option cells, in their order, when shown
// and on level and stat changes while shown.
class WorkshopSleepListCp : public QFDialogComponent {
 public:
  void OnShow() override;
  void OnHide() override;
  void Refresh();
};
