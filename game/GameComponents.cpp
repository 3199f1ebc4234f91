/*
 * Fills the registries from which templates and behaviour trees create objects by name. It holds
 * no types of its own and forwards to one registration function per area: engine, framework,
 * actors, net, dialogs, HUD, sound, scenes, world map and vault. A type whose area is not called
 * here cannot be looked up by name when a scene loads.
 */
#include "game/GameComponents.h"

#include "engine/runner/EngineComponents.h"
#include "game/actors/ActorTypes.h"
#include "game/framework/FrameworkComponents.h"
#include "game/net/NetComponents.h"
#include "game/scenes/flow/FlowComponents.h"
#include "game/scenes/fx/SceneFxComponents.h"
#include "game/scenes/generation/SceneGenComponents.h"
#include "game/scenes/objects/SceneObjectComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "game/scenes/older/OldChainScene.h"
#include "game/ui/dialogs/GameDialogComponents.h"
#include "game/ui/dialogs/NewGameComponents.h"
#include "game/ui/dialogs/ShopComponents.h"
#include "game/ui/hud/HudComponents.h"
#include "game/ui/dialogs/TalkDialogComponents.h"
#include "game/vault/VaultComponents.h"
#include "game/worldmap/WorldMapComponents.h"

void RegisterGameComponents() {
  // The engine goes first because RegisterActorTypes needs its tree and animation types already
  // registered.
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterActorTypes();
  RegisterNetComponents();
  RegisterGameDialogComponents();
  RegisterNewGameComponents();
  RegisterShopComponents();
  RegisterHudComponents();
  RegisterSoundComponents();
  RegisterSceneFxComponents();
  RegisterFlowComponents();
  RegisterSceneGenComponents();
  RegisterSceneObjectComponents();
  RegisterWorldMapComponents();
  RegisterTalkDialogComponents();
  RegisterVaultComponents();
  RegisterOldChainComponents();
}
