#pragma once

#include "game/framework/QFDialogComponent.h"

// The level-up area of a workshop dialog: title, description and, below the
// highest level, the price of the next level with its button; follows level
// and bag changes while shown. Works on the fields of its WorkshopDialogBasic.
class WorkshopLevelupCp : public QFDialogComponent {
 public:
  void OnShow() override;
  void OnHide() override;
  void Refresh();
};
