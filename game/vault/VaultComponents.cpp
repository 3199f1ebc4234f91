#include "game/vault/VaultComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/vault/VaultData.h"

void RegisterVaultComponents() { eng::ComponentRegistry::Register<VaultData>("VaultData"); }
