#include "game/devtools/DevScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/devtools/DevToolsSetting.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/SceneTapPicker.h"

#include <functional>
#include <string>

namespace {

constexpr const char* SCENE_HUD_PREFAB = "Prefab/UI/SceneHud";

void BuildDevTools() {
  PlaceSceneLayout(DevScenes::DEV_TOOLS_PREFAB);
  PlaceSceneScreenLayer();
  PlaceSceneServices();
}

// A building scene of its own: the player, the HUD and the taps of a
// building, with the generation tester and the zombie buttons.
void BuildDemo() {
  PlaceSceneLayout(DevScenes::DEMO_PREFAB);
  PlaceSceneLayout(SCENE_HUD_PREFAB);
  PlaceSceneScreenLayer();
  PlaceSceneServices();
  eng::GameObject::Create("SceneTapPicker")->AddComponent<SceneTapPicker>();
}

void BuildLoadingA() {
  PlaceSceneLayout(DevScenes::LOADING_A_PREFAB);
  PlaceSceneServices();
}

// Loaded beside "LoadingA": no camera or services of its own.
void BuildLoadingB() { PlaceSceneLayout(DevScenes::LOADING_B_PREFAB); }

eng::SceneManager::SceneBuilder OnlyWhenOn(void (*build)()) {
  return [build](eng::Scene&) {
    if (DevToolsSetting::IsOn()) build();
  };
}

void OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode) {
  if (scene.name() != GlobalConfig::SCENE_WELCOME || !DevToolsSetting::IsOn()) return;
  if (eng::GameObject::Find(DevScenes::DEV_ENTRY_NAME)) return;
  PlaceSceneLayout(DevScenes::DEV_ENTRY_PREFAB);
}

}  // namespace

void DevScenes::Register() {
  eng::SceneManager::RegisterScene(SCENE_DEV_TOOLS, OnlyWhenOn(BuildDevTools));
  eng::SceneManager::RegisterScene(SCENE_DEMO, OnlyWhenOn(BuildDemo));
  eng::SceneManager::RegisterScene(SCENE_LOADING_A, OnlyWhenOn(BuildLoadingA));
  eng::SceneManager::RegisterScene(SCENE_LOADING_B, OnlyWhenOn(BuildLoadingB));
  eng::SceneManager::AddSceneLoadedListener(OnSceneLoaded);
}
