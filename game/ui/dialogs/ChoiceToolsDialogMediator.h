#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the tool choice before a run: choosing and buying tools.
// Made once at boot and kept for the life of the process.
class ChoiceToolsDialogMediator : public QFMediatorBasic {
 public:
  ChoiceToolsDialogMediator() = default;

  void RegisterEvent() override;
};
