/*
 * Lists the held props: OnShow empties the panel, then copies the row template once per entry and
 * hands it the id and count.
 */
#include "game/vault/dialogs/VaultStorehouseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/dialogs/VaultDialogUtils.h"
#include "game/vault/dialogs/VaultStoreItem.h"

void VaultStorehouseDialog::OnShow() {
  eng::GameObject* panel = obj_storePanel.get();
  // Rows of an earlier opening go first, or reopening would list the props twice. This also
  // happens when the template is missing, which leaves the list empty.
  VaultDialogUtils::DestroyChildren(panel);
  if (panel == nullptr || !prefab_storeItem) return;
  for (const auto& [id, count] : VaultPropManager::instance().Props()) {
    eng::GameObject* row = eng::Instantiate(*prefab_storeItem, &panel->transform());
    VaultStoreItem* cell = row ? row->GetComponent<VaultStoreItem>() : nullptr;
    if (cell == nullptr) {
      eng::Log::Error("VaultStorehouseDialog: the row template has no VaultStoreItem");
      // The unusable row is removed and the loop ends, since further copies of the same template
      // would fail the same way.
      if (row != nullptr) eng::Destroy(row);
      return;
    }
    cell->SetData(id, count);
  }
}

void VaultStorehouseDialog::OnClickOkBtn() {
  // A click while Busy() holds is dropped, not remembered.
  if (!VaultDialogUtils::Busy()) Close();
}

void VaultStorehouseDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  obj_storePanel = VaultDialogUtils::ReadObject(fields, "obj_storePanel");
  prefab_storeItem = DialogUtils::ReadCellTemplate(fields, "prefab_storeItem");
}
