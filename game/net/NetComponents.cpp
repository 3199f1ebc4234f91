/*
 * Binds the name used by scene templates to its component class.
 */
#include "game/net/NetComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/net/GameNetworkLoading.h"

void RegisterNetComponents() { eng::ComponentRegistry::Register<GameNetworkLoading>("GameNetworkLoading"); }
