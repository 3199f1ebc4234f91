#pragma once

#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

#include <memory>

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

// "VaultStorehouseDialog", opened without arguments: one VaultStoreItem row
// per storehouse entry, in the storehouse's order. Not refreshed while shown.
//
// Template fields: "obj_storePanel" (parent of the rows), "prefab_storeItem"
// (the row template).
class VaultStorehouseDialog : public VaultDialogBasic {
 public:
  eng::Handle<eng::GameObject> obj_storePanel;
  std::shared_ptr<eng::Prefab> prefab_storeItem;

  void OnShow() override;
  void OnClickOkBtn() override;

 protected:
  void ReadVaultFields(const eng::PrefabFields& fields) override;
};
