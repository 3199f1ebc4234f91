/*
 * Ties component names to their C++ types in the engine's registry, so that object templates can
 * refer to these components by name. It is one flat list of calls that holds no state of its own.
 */
#include "game/scenes/fx/SceneFxComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/flow/GameSceneTickLogic.h"
#include "game/scenes/fx/CameraAdjustSize.h"
#include "game/scenes/fx/CameraFX.h"
#include "game/scenes/fx/CameraLightSwithFX.h"
#include "game/scenes/fx/ChangeCameraLightByGameTime.h"
#include "game/scenes/fx/ChangeDayNightBtn.h"
#include "game/scenes/fx/QFExplosion2D.h"
#include "game/scenes/fx/QFExplosion2DChild.h"
#include "game/scenes/fx/QFFixCamera.h"
#include "game/scenes/fx/QFParallaxTarget.h"
#include "game/scenes/fx/SetScreenAutoRoation.h"
#include "game/scenes/fx/ShakeCamera.h"
#include "game/scenes/objects/LinkItemToChild.h"

void RegisterSceneFxComponents() {
  // Each key is a string spelled like its class, but nothing links the two: renaming a class
  // leaves its key unchanged, and changing a key means changing the templates that use it.
  eng::ComponentRegistry::Register<QFFixCamera>("QFFixCamera");
  eng::ComponentRegistry::Register<CameraAdjustSize>("CameraAdjustSize");
  eng::ComponentRegistry::Register<QFParallaxTarget>("QFParallaxTarget");
  eng::ComponentRegistry::Register<CameraFX>("CameraFX");
  eng::ComponentRegistry::Register<ShakeCamera>("ShakeCamera");
  eng::ComponentRegistry::Register<CameraLightSwithFX>("CameraLightSwithFX");
  eng::ComponentRegistry::Register<ChangeCameraLightByGameTime>("ChangeCameraLightByGameTime");
  eng::ComponentRegistry::Register<ChangeDayNightBtn>("ChangeDayNightBtn");
  eng::ComponentRegistry::Register<QFExplosion2D>("QFExplosion2D");
  // Registered beside its parent type, since QFExplosion2D looks for this component on its child
  // bodies to link them back to itself.
  eng::ComponentRegistry::Register<QFExplosion2DChild>("QFExplosion2DChild");
  eng::ComponentRegistry::Register<LinkItemToChild>("LinkItemToChild");
  eng::ComponentRegistry::Register<SetScreenAutoRoation>("SetScreenAutoRoation");
  eng::ComponentRegistry::Register<GameSceneTickLogic>("GameSceneTickLogic");
}
