/*
 * Registers the building scene's components by name for templates and scenes.
 */
#include "game/scenes/generation/SceneGenComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/generation/InitPhysicBlocker.h"
#include "game/scenes/generation/SceneDestoryLogic.h"
#include "game/scenes/generation/SceneInitLogic.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"
#include "game/scenes/objects/SelfDestoryable.h"

void RegisterSceneGenComponents() {
  // The room and door steps ask each object they create for this component in order to record it,
  // so the templates need this key to carry it. The keys are plain strings and do not follow a
  // class rename.
  eng::ComponentRegistry::Register<SceneActiveCreateStuffBasic>("SceneActiveCreateStuffBasic");
  eng::ComponentRegistry::Register<ScenePassiveCreateStuffBasic>("ScenePassiveCreateStuffBasic");
  eng::ComponentRegistry::Register<SelfDestoryable>("SelfDestoryable");
  eng::ComponentRegistry::Register<SceneInitLogic>("SceneInitLogic");
  eng::ComponentRegistry::Register<SceneDestoryLogic>("SceneDestoryLogic");
  eng::ComponentRegistry::Register<InitPhysicBlocker>("InitPhysicBlocker");
}
