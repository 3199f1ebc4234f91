#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class ChoiceToolsListCellRender;

// "ChoiceToolsDialog": the three tool slots (ChoiceToolsLeftSideIcon) on the
// left and one cell per item offered before a run on the right, in
// ascending sortOrder. Redraws every cell on show and on "m48".
class ChoiceToolsDialog : public QFDialogBasic {
 public:
  // Template settings: "listRoot" (object the cells go under),
  // "cellRenderPrefab" (the cell template's resource path).
  eng::Handle<eng::Transform> listRoot;
  std::shared_ptr<eng::Prefab> cellRenderPrefab;

  void Initialize() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshAll();
  const std::vector<eng::Handle<ChoiceToolsListCellRender>>& cells() const { return mAllCellRenderList; }

 protected:
  void OnDestroy() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void StopListening();

  std::vector<eng::Handle<ChoiceToolsListCellRender>> mAllCellRenderList;
  bool mIsListening = false;
};
