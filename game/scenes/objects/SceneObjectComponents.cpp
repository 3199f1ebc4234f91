/*
 * Enters the scene object classes in the engine's ComponentRegistry, each under a string that
 * equals its class name. It must run before a template that names one of these classes is built.
 */
#include "game/scenes/objects/SceneObjectComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/objects/ActiveSceneMissionItem.h"
#include "game/scenes/objects/GameLightImg.h"
#include "game/scenes/objects/PassiveSceneMissionItem.h"
#include "game/scenes/objects/SafeHouseFurniture.h"
#include "game/scenes/objects/SafeHouseGarden.h"
#include "game/scenes/objects/SafeHouseTVKid.h"
#include "game/scenes/objects/SceneBlackCover.h"
#include "game/scenes/objects/SceneChestBox.h"
#include "game/scenes/objects/SceneDoorStuff.h"
#include "game/scenes/objects/SceneExitSign.h"
#include "game/scenes/objects/SceneLift.h"
#include "game/scenes/objects/SceneLightSwith.h"
#include "game/scenes/objects/SceneRandomLookChestBox.h"
#include "game/scenes/objects/SceneRandomNPC.h"
#include "game/scenes/objects/SceneSafeHouseRoom.h"
#include "game/scenes/objects/SceneTurnToSafehouseIcon.h"
#include "game/scenes/objects/SceneZombieDiedChest.h"

// A class missing from this list is not made known to the registry here, so a new scene component
// needs both its include above and a line below. The shared base ScenePassiveCreateStuffBasic has
// no entry, while classes derived from it, such as SceneLightSwith, do.
void RegisterSceneObjectComponents() {
  eng::ComponentRegistry::Register<SceneDoorStuff>("SceneDoorStuff");
  eng::ComponentRegistry::Register<SceneLift>("SceneLift");
  // The string keeps the class's spelling exactly; changing it would break templates that use this
  // name.
  eng::ComponentRegistry::Register<SceneLightSwith>("SceneLightSwith");
  // SceneLightSwith::ReadStuffFields looks its lamps up by this same string, so the two must
  // change together.
  eng::ComponentRegistry::Register<GameLightImg>("GameLightImg");
  eng::ComponentRegistry::Register<SceneBlackCover>("SceneBlackCover");
  eng::ComponentRegistry::Register<SceneExitSign>("SceneExitSign");
  eng::ComponentRegistry::Register<SceneChestBox>("SceneChestBox");
  eng::ComponentRegistry::Register<SceneZombieDiedChest>("SceneZombieDiedChest");
  eng::ComponentRegistry::Register<SceneRandomLookChestBox>("SceneRandomLookChestBox");
  eng::ComponentRegistry::Register<SceneSafeHouseRoom>("SceneSafeHouseRoom");
  eng::ComponentRegistry::Register<SceneTurnToSafehouseIcon>("SceneTurnToSafehouseIcon");
  eng::ComponentRegistry::Register<SafeHouseFurniture>("SafeHouseFurniture");
  eng::ComponentRegistry::Register<SafeHouseGarden>("SafeHouseGarden");
  eng::ComponentRegistry::Register<SafeHouseTVKid>("SafeHouseTVKid");
  eng::ComponentRegistry::Register<PassiveSceneMissionItem>("PassiveSceneMissionItem");
  eng::ComponentRegistry::Register<ActiveSceneMissionItem>("ActiveSceneMissionItem");
  eng::ComponentRegistry::Register<SceneRandomNPC>("SceneRandomNPC");
}
