#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class MissionHistoryCellRender;

// "MissionHistoryDialog": the run's talk history, the latest entry first
// (equal times in no fixed order), with TipText shown when it is empty.
class MissionHistoryDialog : public QFDialogBasic {
 public:
  // Template settings: "PrefabCellRender" (cell template), "listRoot", "TipText".
  std::shared_ptr<eng::Prefab> PrefabCellRender;
  eng::Handle<eng::Transform> listRoot;
  eng::Handle<eng::GameObject> TipText;

  void Initialize() override;
  void OnShow() override;

  // The cells in display order.
  std::vector<MissionHistoryCellRender*> GetCells() const;

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void RefreshList();

  std::vector<eng::Handle<MissionHistoryCellRender>> mAllCellRenderList;
};
