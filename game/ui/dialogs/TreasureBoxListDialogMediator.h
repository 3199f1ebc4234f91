#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the treasure-box dialog: opening boxes between runs.
// Made once at boot and kept for the life of the process.
class TreasureBoxListDialogMediator : public QFMediatorBasic {
 public:
  TreasureBoxListDialogMediator() = default;

  void RegisterEvent() override;
};
