#include "game/scenes/generation/BuildingScenes.h"

#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/scenes/flow/SceneServices.h"

namespace {

// A side-view scene: its template (whose entry fills it), then the screen
// layer and the services every scene carries.
void BuildSideView(const char* path) {
  PlaceSceneLayout(path);
  PlaceSceneScreenLayer();
  PlaceSceneServices();
}

}  // namespace

void RegisterBuildingScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_MAIN, [](eng::Scene&) { BuildSideView("Prefab/Scene/MainScene"); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_STREET,
                                   [](eng::Scene&) { BuildSideView("Prefab/Scene/StreetScene"); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_TUTORIAL,
                                   [](eng::Scene&) { BuildSideView("Prefab/Scene/TutorialScene"); });
}
