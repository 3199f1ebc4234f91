#pragma once

#include "engine/core/Handle.h"

class ChoiceSkillDialog;

// The skill dialog's left panel: picture, name and description of the
// chosen skill (AppVo.choiceSkillMetaID).
class ChoiceSkillInfoPanelCp {
 public:
  void Initialize(ChoiceSkillDialog& dialog);
  void Refresh();

 private:
  eng::Handle<ChoiceSkillDialog> mDialog;
};
