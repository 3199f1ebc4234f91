#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the garden dialogs: repairing, planting, harvesting and speeding up plots.
// Made once at boot and kept for the life of the process.
class GardenDialogMediator : public QFMediatorBasic {
 public:
  GardenDialogMediator() = default;

  void RegisterEvent() override;
};
