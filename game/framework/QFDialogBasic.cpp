/*
 * Manages a dialog's parts, template flags and closing. Parts are owned in a list that the show
 * and hide passes walk in order; closing is left to the scene's manager.
 */
#include "game/framework/QFDialogBasic.h"

#include "engine/res/PrefabFields.h"
#include "game/framework/QFDialogManger.h"

void QFDialogBasic::Close() {
  if (QFDialogManger* manager = QFDialogManger::instance()) manager->CloseDialog(this);
}

void QFDialogBasic::AddSubComponentOwned(std::unique_ptr<QFDialogComponent> part) {
  if (!part) return;
  QFDialogComponent& added = *part;
  // Stored before Initialize, so parts added from its DoInitialize come after it. The reference
  // stays valid because the list holds pointers.
  mAllSubComponentList.push_back(std::move(part));
  added.Initialize(*this);
}

void QFDialogBasic::ShowSubComponents() {
  // By index: a part's OnShow may add further parts.
  for (size_t i = 0; i < mAllSubComponentList.size(); ++i) mAllSubComponentList[i]->OnShow();
}

void QFDialogBasic::HideSubComponents() {
  for (size_t i = 0; i < mAllSubComponentList.size(); ++i) mAllSubComponentList[i]->OnHide();
}

void QFDialogBasic::ReadFields(const eng::PrefabFields& fields) {
  // Each flag's current value is passed as the fallback.
  isTransparencyCover = fields.GetBool("isTransparencyCover", isTransparencyCover);
  isNotUseShowAnimation = fields.GetBool("isNotUseShowAnimation", isNotUseShowAnimation);
  isNotCachePrefab = fields.GetBool("isNotCachePrefab", isNotCachePrefab);
  isHaveCloseBtn = fields.GetBool("isHaveCloseBtn", isHaveCloseBtn);
  ReadDialogFields(fields);
}
