#include "game/scenes/generation/SceneGenComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"
#include "game/scenes/objects/SelfDestoryable.h"

void RegisterSceneGenComponents() {
  eng::ComponentRegistry::Register<SceneActiveCreateStuffBasic>("SceneActiveCreateStuffBasic");
  eng::ComponentRegistry::Register<ScenePassiveCreateStuffBasic>("ScenePassiveCreateStuffBasic");
  eng::ComponentRegistry::Register<SelfDestoryable>("SelfDestoryable");
}
