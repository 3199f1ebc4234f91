#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the workshop dialogs: repair and level-up, crafting and sleeping.
// Made once at boot and kept for the life of the process.
class WorkshopDialogMediator : public QFMediatorBasic {
 public:
  WorkshopDialogMediator() = default;

  void RegisterEvent() override;
};
