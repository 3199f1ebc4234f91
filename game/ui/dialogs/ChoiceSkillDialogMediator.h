#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <string>

// Rules of the skill dialog: the chosen skill ("m80") and a level-up paid in
// chips of the skill ("m81"), applied when the server has accepted it
// (command 1022). Both announce "m82"; nothing is saved here.
// Made once at boot and kept for the life of the process.
class ChoiceSkillDialogMediator : public QFMediatorBasic {
 public:
  ChoiceSkillDialogMediator() = default;

  void RegisterEvent() override;

  void OnReceiveChoiceOneSkill(const std::string& _skillMetaID);
  void OnReceiveUpdateOneSkill(const std::string& _skillMetaID);
};
