#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the shop dialog: buying shop items.
// Made once at boot and kept for the life of the process.
class ShopDialogMediator : public QFMediatorBasic {
 public:
  ShopDialogMediator() = default;

  void RegisterEvent() override;
};
