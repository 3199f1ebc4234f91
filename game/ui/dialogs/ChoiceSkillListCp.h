#pragma once

#include "engine/core/Handle.h"

#include <vector>

class ChoiceSkillDialog;
class ChoiceSkillListCellRender;

// The skill dialog's list: one cell per skill row, in table order, made
// once under the dialog's list root.
class ChoiceSkillListCp {
 public:
  void Initialize(ChoiceSkillDialog& dialog);
  void Refresh();

  const std::vector<eng::Handle<ChoiceSkillListCellRender>>& cells() const { return mAllListCellRender; }

 private:
  eng::Handle<ChoiceSkillDialog> mDialog;
  std::vector<eng::Handle<ChoiceSkillListCellRender>> mAllListCellRender;
};
