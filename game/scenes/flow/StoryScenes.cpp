#include "game/scenes/flow/StoryScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/config/GlobalConfig.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/SceneTapPicker.h"

namespace {

constexpr float SCREEN_ORTHOGRAPHIC_SIZE = 3.6f;
// The final fight is played with the buildings' HUD: stats, quick-use items, weapons.
constexpr const char* SCENE_HUD_PREFAB = "Prefab/UI/SceneHud";

// The films and the closing text are drawn on the interface; the camera
// only clears the screen.
void BuildScreenScene(const char* layout) {
  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(SCREEN_ORTHOGRAPHIC_SIZE);
  camera->SetBackgroundColor(eng::Color::black());
  PlaceSceneLayout(layout);
  PlaceSceneServices();
}

}  // namespace

void RegisterStoryScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_CG, [](eng::Scene&) { BuildScreenScene(START_CG_SCENE_PREFAB); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_AIRPORT, [](eng::Scene&) {
    PlaceSceneLayout(AIRPORT_SCENE_PREFAB);
    PlaceSceneLayout(SCENE_HUD_PREFAB);
    PlaceSceneScreenLayer();
    PlaceSceneServices();
    eng::GameObject::Create("SceneTapPicker")->AddComponent<SceneTapPicker>();
  });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_FINISH, [](eng::Scene&) { BuildScreenScene(STORY_SCENE_PREFAB); });
}
