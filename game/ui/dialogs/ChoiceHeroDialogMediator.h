#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the hero choice: unlocking heroes.
// Made once at boot and kept for the life of the process.
class ChoiceHeroDialogMediator : public QFMediatorBasic {
 public:
  ChoiceHeroDialogMediator() = default;

  void RegisterEvent() override;
};
