#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the chest and storage dialogs: moving items between a chest and the bag.
// Made once at boot and kept for the life of the process.
class ItemSwitchDialogMediator : public QFMediatorBasic {
 public:
  ItemSwitchDialogMediator() = default;

  void RegisterEvent() override;
};
