/*
 * Registers the older actor types, then the scene's builder under its name; the builder ignores
 * its scene argument and puts the scene together from two prefabs, the shared layer and service
 * helpers, and a tap picker object.
 */
#include "game/scenes/older/OldChainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/older/OlderActorTypes.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/SceneTapPicker.h"

namespace {

constexpr const char* SCENE_HUD_PREFAB = "Prefab/UI/SceneHud";

void BuildOldChainScene(eng::Scene&) {
  PlaceSceneLayout(OLD_CHAIN_SCENE_PREFAB);
  PlaceSceneLayout(SCENE_HUD_PREFAB);
  PlaceSceneScreenLayer();
  PlaceSceneServices();
  eng::GameObject::Create("SceneTapPicker")->AddComponent<SceneTapPicker>();
}

}  // namespace

void RegisterOldChainComponents() {
  RegisterOlderActorTypes();
  eng::SceneManager::RegisterScene(OLD_CHAIN_SCENE, BuildOldChainScene);
}
