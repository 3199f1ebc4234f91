#pragma once

#include "game/ui/dialogs/WorkshopDialogBasic.h"

#include <memory>

namespace eng {
class Prefab;
class Toggle;
}  // namespace eng
class QFToggleGroup;
class WorkshopCombinListCp;

// "ToolWorkShopDialog" and "FoodWorkShopDialog": a crafting workshop with
// its level-up area and the recipes of one sub type; every opening starts
// on defaultEnterWorkshopSubTab. Tabs are toggles named "SubType_<n>".
//
// Template fields (besides the base's): "CombineCellRenderPrefab" (cell
// template path), "defaultEnterWorkshopSubTab", "tabbar" (QFToggleGroup path).
class ToolWorkshopDialog : public WorkshopDialogBasic {
 public:
  static constexpr const char* TAB_PREFIX = "SubType_";

  std::shared_ptr<eng::Prefab> CombineCellRenderPrefab;
  int defaultEnterWorkshopSubTab = 1;
  eng::Handle<QFToggleGroup> tabbar;

  void Initialize() override;
  void OnShow() override;
  void OnClickTabbar(eng::Toggle* toggle);

  WorkshopCombinListCp* listCp() const { return mListCp; }

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  WorkshopCombinListCp* mListCp = nullptr;
};
