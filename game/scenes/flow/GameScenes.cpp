#include "game/scenes/flow/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/SceneTapPicker.h"
#include "game/scenes/flow/StoryScenes.h"
#include "game/scenes/generation/BuildingScenes.h"

namespace {

// 720 pixels high shows 7.2 units: one world unit is 100 screen pixels at the
// default window size, the density sprites are drawn at.
constexpr float WELCOME_ORTHOGRAPHIC_SIZE = 3.6f;

void CreateCamera(float orthographicSize = WELCOME_ORTHOGRAPHIC_SIZE) {
  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(orthographicSize);
  camera->SetBackgroundColor(WELCOME_BACKGROUND_COLOR);
}

void BuildWelcome(eng::Scene&) {
  // The framework boot must be the first thing of the first scene to wake.
  eng::GameObject::Create("QuillframeInitHelper")->AddComponent<QuillframeInitHelper>();
  CreateCamera();
  PlaceSceneLayout(WELCOME_SCENE_PREFAB);
  PlaceSceneServices();
}

void BuildLoading(eng::Scene&) {
  CreateCamera();
  PlaceSceneLayout(LOADING_SCENE_PREFAB);
  PlaceSceneServices();
}

// The shelter is 44 x 24 units; 12 units high show half of it.
constexpr float VAULT_ORTHOGRAPHIC_SIZE = 6.0f;
constexpr const char* VAULT_SCENE_PREFAB = "Prefab/Vault/VaultScene";

void BuildVault(eng::Scene&) {
  CreateCamera(VAULT_ORTHOGRAPHIC_SIZE);
  eng::GameObject::Create("SceneTapPicker")->AddComponent<SceneTapPicker>();
  PlaceSceneLayout(VAULT_SCENE_PREFAB);
  PlaceSceneServices();
  PlaceSceneScreenLayer();
}

}  // namespace

void RegisterGameScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_WELCOME, BuildWelcome);
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_LOADING, BuildLoading);
  RegisterStoryScenes();
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_VAULT, BuildVault);
  RegisterBuildingScenes();
}
