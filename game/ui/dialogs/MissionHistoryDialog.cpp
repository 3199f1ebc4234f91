/*
 * Rebuilds the list of history cells from the current game on every show. RefreshList destroys the
 * old cells, creates one per entry, sorts them by time and then carries that order over to the
 * scene objects. mAllCellRenderList holds the cells in display order, and GetCells reads from it.
 */
#include "game/ui/dialogs/MissionHistoryDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/MissionHistoryCellRender.h"

#include <algorithm>

void MissionHistoryDialog::Initialize() { mAllCellRenderList.clear(); }

void MissionHistoryDialog::OnShow() { RefreshList(); }

void MissionHistoryDialog::RefreshList() {
  for (const auto& cell : mAllCellRenderList) {
    // Cells already destroyed elsewhere give an empty handle and are skipped.
    if (MissionHistoryCellRender* live = cell.get()) eng::Destroy(&live->gameObject());
  }
  mAllCellRenderList.clear();
  const GameVo* game = VoManger::instance().gameVo.get();
  eng::Transform* root = listRoot.get();
  // If the game, the template or the list root is missing, the list stays empty and the tip is
  // shown.
  if (game != nullptr && PrefabCellRender && root != nullptr) {
    for (const TalkHistoryVo& entry : game->talkHistoryVoList) {
      eng::GameObject* object = eng::Instantiate(*PrefabCellRender, root);
      auto* cell = object != nullptr ? object->GetComponent<MissionHistoryCellRender>() : nullptr;
      if (cell == nullptr) {
        eng::Log::Error("MissionHistoryDialog: the cell template has no MissionHistoryCellRender");
        if (object != nullptr) eng::Destroy(object);
        // The remaining entries use the same template and would fail alike, so the loop stops
        // after the first failure, once the unusable object is destroyed.
        break;
      }
      object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      cell->Refresh(entry);
      mAllCellRenderList.emplace_back(cell);
    }
  }
  // Larger times come first: 100, 300, 200 become 300, 200, 100. The handles are dereferenced
  // without a test because the list now holds only cells created above.
  std::stable_sort(mAllCellRenderList.begin(), mAllCellRenderList.end(),
                   [](const eng::Handle<MissionHistoryCellRender>& a, const eng::Handle<MissionHistoryCellRender>& b) {
                     return a->sortIndex() > b->sortIndex();
                   });
  // Sorting the vector does not move the objects under the root; their sibling indexes have to be
  // set to match.
  for (std::size_t i = 0; i < mAllCellRenderList.size(); ++i) {
    mAllCellRenderList[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
  if (eng::GameObject* tip = TipText.get()) tip->SetActive(mAllCellRenderList.empty());
}

// Leaves out cells destroyed since the last refresh, so the result can be shorter than the stored
// list.
std::vector<MissionHistoryCellRender*> MissionHistoryDialog::GetCells() const {
  std::vector<MissionHistoryCellRender*> out;
  for (const auto& cell : mAllCellRenderList) {
    if (MissionHistoryCellRender* live = cell.get()) out.push_back(live);
  }
  return out;
}

void MissionHistoryDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  PrefabCellRender = DialogUtils::ReadCellTemplate(fields, "PrefabCellRender");
  listRoot = DialogUtils::ReadTransform(fields, "listRoot");
  if (fields.Has("TipText")) TipText = fields.FindObject("TipText");
}
