/*
 * Makes and binds one cell for each skill table row and keeps handles to them. Initialize appends
 * to that list, so a second call would add a second set of cells. Refresh redraws whatever
 * Initialize has made and does nothing before it.
 */
#include "game/ui/dialogs/ChoiceSkillListCp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/ui/dialogs/ChoiceSkillDialog.h"
#include "game/ui/dialogs/ChoiceSkillListCellRender.h"

void ChoiceSkillListCp::Initialize(ChoiceSkillDialog& dialog) {
  mDialog = &dialog;
  eng::Transform* root = dialog.listRoot.get();
  if (!root || !dialog.cellRenderPrefab) {
    eng::Log::Error("ChoiceSkillListCp: no list root or cell template");
    return;
  }
  for (const MetaSkill& meta : MetaSkillConfig::instance().skillList) {
    eng::GameObject* object = eng::Instantiate(*dialog.cellRenderPrefab, root);
    ChoiceSkillListCellRender* cell = object ? object->GetComponent<ChoiceSkillListCellRender>() : nullptr;
    if (!cell) {
      eng::Log::Error("ChoiceSkillListCp: the cell template has no ChoiceSkillListCellRender");
      return;
    }
    cell->Bind(meta);
    mAllListCellRender.emplace_back(cell);
  }
}

void ChoiceSkillListCp::Refresh() {
  for (const auto& cell : mAllListCellRender) {
    // A cell may have been destroyed since it was made; its handle then yields null and it is
    // passed over.
    if (ChoiceSkillListCellRender* target = cell.get()) target->Refresh();
  }
}
