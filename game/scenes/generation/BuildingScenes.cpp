#include "game/scenes/generation/BuildingScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/SceneTapPicker.h"

namespace {

constexpr const char* SCENE_HUD_PREFAB = "Prefab/UI/SceneHud";

// A side-view scene: its template (whose entry fills it), the HUD on its
// own canvas, then the screen layer and the services every scene carries,
// and what a touch on the scene picks.
void BuildSideView(const char* path) {
  PlaceSceneLayout(path);
  PlaceSceneLayout(SCENE_HUD_PREFAB);
  PlaceSceneScreenLayer();
  PlaceSceneServices();
  eng::GameObject::Create("SceneTapPicker")->AddComponent<SceneTapPicker>();
}

}  // namespace

void RegisterBuildingScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_MAIN, [](eng::Scene&) { BuildSideView("Prefab/Scene/MainScene"); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_STREET,
                                   [](eng::Scene&) { BuildSideView("Prefab/Scene/StreetScene"); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_TUTORIAL,
                                   [](eng::Scene&) { BuildSideView("Prefab/Scene/TutorialScene"); });
}
