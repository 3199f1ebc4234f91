/*
 * Links the component names used in templates to the vault classes that implement them, with one
 * call that covers both the scene and its dialogs.
 */
#include "game/vault/VaultComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultNpcNeedDialog.h"
#include "game/vault/VaultPropItemUI.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultUI.h"
#include "game/vault/VaultWorkerAI.h"
#include "game/vault/dialogs/VaultDialogComponents.h"

// The strings are keys matched against template data, so renaming a class must not change its
// string unless the templates change with it. A new vault scene component needs its own line here.
void RegisterVaultComponents() {
  eng::ComponentRegistry::Register<VaultData>("VaultData");
  eng::ComponentRegistry::Register<VaultSceneManager>("VaultSceneManager");
  eng::ComponentRegistry::Register<VaultRoom>("VaultRoom");
  eng::ComponentRegistry::Register<VaultRoomManager>("VaultRoomManager");
  eng::ComponentRegistry::Register<Countdown>("Countdown");
  eng::ComponentRegistry::Register<VaultWorkerAI>("VaultWorkerAI");
  eng::ComponentRegistry::Register<VaultUI>("VaultUI");
  eng::ComponentRegistry::Register<VaultPropItemUI>("VaultPropItemUI");
  eng::ComponentRegistry::Register<VaultNpcNeedDialog>("VaultNpcNeedDialog");
  RegisterVaultDialogComponents();
}
