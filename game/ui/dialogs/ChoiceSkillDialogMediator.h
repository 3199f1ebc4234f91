#pragma once

#include "game/framework/QFMediatorBasic.h"

// Rules of the skill dialogs: learning and raising hero skills.
// Made once at boot and kept for the life of the process.
class ChoiceSkillDialogMediator : public QFMediatorBasic {
 public:
  ChoiceSkillDialogMediator() = default;

  void RegisterEvent() override;
};
