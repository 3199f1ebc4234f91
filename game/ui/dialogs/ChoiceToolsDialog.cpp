/*
 * Builds the tool cells from the item table and keeps them redrawn while the dialog is shown.
 * Initialize makes, binds and orders the cells; OnShow redraws them and registers RefreshAll for
 * OUT_GAME_VO_CHANGE, and hiding or destroying the dialog ends that registration. ReadDialogFields
 * has to supply the list root and the cell template before Initialize, which otherwise logs an
 * error and makes nothing.
 */
#include "game/ui/dialogs/ChoiceToolsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ChoiceToolsListCellRender.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <algorithm>

void ChoiceToolsDialog::Initialize() {
  eng::Transform* root = listRoot.get();
  if (!root || !cellRenderPrefab) {
    eng::Log::Error("ChoiceToolsDialog: no list root or cell template");
    return;
  }
  for (const MetaItem& meta : MetaItemConfig::instance().GetMetaItemList()) {
    if (!meta.isShowInPrepare) continue;
    eng::GameObject* object = eng::Instantiate(*cellRenderPrefab, root);
    ChoiceToolsListCellRender* cell = object ? object->GetComponent<ChoiceToolsListCellRender>() : nullptr;
    if (!cell) {
      eng::Log::Error("ChoiceToolsDialog: the cell template has no ChoiceToolsListCellRender");
      return;
    }
    cell->Bind(meta);
    mAllCellRenderList.emplace_back(cell);
  }
  // Equal orders keep the table's order.
  std::stable_sort(mAllCellRenderList.begin(), mAllCellRenderList.end(),
                   [](const auto& a, const auto& b) { return a->GetSortOder() < b->GetSortOder(); });
  // The objects were made in table order, so the sorted order has to be carried over to the
  // siblings. Items with orders 20, 10, 20 end up as second, first, third at indexes 0, 1, 2.
  for (std::size_t i = 0; i < mAllCellRenderList.size(); ++i) {
    mAllCellRenderList[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

void ChoiceToolsDialog::OnShow() {
  // A second show without a hide in between must not register the listener twice; the redraw below
  // runs either way.
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceToolsDialog::RefreshAll);
    mIsListening = true;
  }
  RefreshAll();
}

void ChoiceToolsDialog::OnHide() { StopListening(); }

void ChoiceToolsDialog::OnDestroy() { StopListening(); }

void ChoiceToolsDialog::StopListening() {
  // OnHide and OnDestroy both come here, so a dialog destroyed after being hidden finds the flag
  // already clear.
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceToolsDialog::RefreshAll);
  mIsListening = false;
}

void ChoiceToolsDialog::RefreshAll() {
  for (const auto& cell : mAllCellRenderList) {
    if (ChoiceToolsListCellRender* target = cell.get()) target->Refresh();
  }
}

void ChoiceToolsDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  listRoot = DialogUtils::ReadTransform(fields, "listRoot");
  cellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "cellRenderPrefab");
}
