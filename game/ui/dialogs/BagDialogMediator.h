#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the bag dialog: wearing items and changing weapon slots.
// Made once at boot and kept for the life of the process.
class BagDialogMediator : public QFMediatorBasic {
 public:
  BagDialogMediator() = default;

  void RegisterEvent() override;
};
