/*
 * Ties the vault's dialog classes and the VaultStoreItem row to the strings that templates name
 * them by, so that the registry can find the class from the string.
 */
#include "game/vault/dialogs/VaultDialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/vault/dialogs/VaultOpenBoxDialog.h"
#include "game/vault/dialogs/VaultPowerRoomDialog.h"
#include "game/vault/dialogs/VaultPowerRoomLevelUpDialog.h"
#include "game/vault/dialogs/VaultRepairRoomDialog.h"
#include "game/vault/dialogs/VaultRoomWorkDialog.h"
#include "game/vault/dialogs/VaultSafeRoomDialog.h"
#include "game/vault/dialogs/VaultStoreItem.h"
#include "game/vault/dialogs/VaultStorehouseDialog.h"

// Has to run before a template that uses one of these names is loaded. Each string is a key shared
// with the templates: renaming a class in C++ must leave its string alone, unless the templates
// change with it.
void RegisterVaultDialogComponents() {
  eng::ComponentRegistry::Register<VaultPowerRoomDialog>("VaultPowerRoomDialog");
  eng::ComponentRegistry::Register<VaultPowerRoomLevelUpDialog>("VaultPowerRoomLevelUpDialog");
  eng::ComponentRegistry::Register<VaultRepairRoomDialog>("VaultRepairRoomDialog");
  eng::ComponentRegistry::Register<VaultRoomWorkDialog>("VaultRoomWorkDialog");
  eng::ComponentRegistry::Register<VaultStorehouseDialog>("VaultStorehouseDialog");
  eng::ComponentRegistry::Register<VaultStoreItem>("VaultStoreItem");
  eng::ComponentRegistry::Register<VaultOpenBoxDialog>("VaultOpenBoxDialog");
  eng::ComponentRegistry::Register<VaultSafeRoomDialog>("VaultSafeRoomDialog");
}
