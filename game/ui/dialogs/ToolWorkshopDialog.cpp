/*
 * Runs a crafting workshop built from a level-up part and a recipe list, with tabs that choose the
 * recipes' sub type. The sub type number travels in the tab's object name: OnShow builds the name
 * from the default number, and OnClickTabbar parses the number back out.
 */
#include "game/ui/dialogs/ToolWorkshopDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Toggle.h"
#include "game/framework/QFToggleGroup.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/WorkshopCombinListCp.h"
#include "game/ui/dialogs/WorkshopLevelupCp.h"

#include <charconv>
#include <string>

void ToolWorkshopDialog::Initialize() {
  AddSubComponent(std::make_unique<WorkshopLevelupCp>());
  // The base takes ownership of the part; mListCp only points to it.
  mListCp = AddSubComponent(std::make_unique<WorkshopCombinListCp>());
  if (QFToggleGroup* tabs = tabbar.get()) {
    // The listener holds a handle and not a plain this, so a toggle event that comes after the
    // dialog is gone is dropped.
    eng::Handle<ToolWorkshopDialog> self(this);
    tabs->AddOnToggleChangeListener([self](eng::Toggle* toggle) {
      if (ToolWorkshopDialog* dialog = self.get()) dialog->OnClickTabbar(toggle);
    });
  }
}

void ToolWorkshopDialog::OnShow() {
  if (QFToggleGroup* tabs = tabbar.get()) tabs->ChangeTab(TAB_PREFIX + std::to_string(defaultEnterWorkshopSubTab));
  // Filled directly as well, so the list has its recipes even when the template has no tab bar.
  if (mListCp) mListCp->Refresh(defaultEnterWorkshopSubTab);
  WorkshopDialogBasic::OnShow();
}

void ToolWorkshopDialog::OnClickTabbar(eng::Toggle* toggle) {
  if (!toggle || !mListCp) return;
  const std::string& name = toggle->gameObject().name();
  // Has to stay equal to the length of TAB_PREFIX.
  constexpr std::size_t prefix = 8;  // "SubType_"
  int subType = 0;
  // "SubType_12" gives 12; "SubType_" fails the size test and "SubType_x" fails in from_chars.
  if (name.size() <= prefix ||
      std::from_chars(name.data() + prefix, name.data() + name.size(), subType).ec != std::errc()) {
    eng::Log::Error("ToolWorkshopDialog: a tab must be named \"SubType_<n>\", not \"" + name + "\"");
    return;
  }
  mListCp->Refresh(subType);
}

void ToolWorkshopDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  WorkshopDialogBasic::ReadDialogFields(fields);
  CombineCellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "CombineCellRenderPrefab");
  defaultEnterWorkshopSubTab = fields.GetInt("defaultEnterWorkshopSubTab", defaultEnterWorkshopSubTab);
  if (fields.Has("tabbar")) tabbar = fields.FindComponent<QFToggleGroup>("tabbar", "QFToggleGroup");
}
