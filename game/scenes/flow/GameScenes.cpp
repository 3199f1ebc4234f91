#include "game/scenes/flow/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/flow/AndroidExitHandler.h"
#include "game/scenes/generation/BuildingScenes.h"

namespace {

// 720 pixels high shows 7.2 units: one world unit is 100 screen pixels at the
// default window size, the density sprites are drawn at.
constexpr float WELCOME_ORTHOGRAPHIC_SIZE = 3.6f;

void CreateCamera() {
  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(WELCOME_ORTHOGRAPHIC_SIZE);
  camera->SetBackgroundColor(WELCOME_BACKGROUND_COLOR);
}

void Place(const char* path) {
  if (auto prefab = eng::Resources::Load<eng::Prefab>(path)) {
    eng::Instantiate(*prefab);
  } else {
    eng::Log::Error(std::string("Scene layout missing: ") + path);
  }
}

// The dialogs, the busy icon and the back key of an interface scene.
void PlaceSceneServices() {
  Place(DIALOG_ROOT_PREFAB);
  Place(NETWORK_LOADING_PREFAB);
  eng::GameObject::Create("AndroidExitHandler")->AddComponent<AndroidExitHandler>();
}

void BuildWelcome(eng::Scene&) {
  // The framework boot must be the first thing of the first scene to wake.
  eng::GameObject::Create("QuillframeInitHelper")->AddComponent<QuillframeInitHelper>();
  CreateCamera();
  Place(WELCOME_SCENE_PREFAB);
  PlaceSceneServices();
}

void BuildLoading(eng::Scene&) {
  CreateCamera();
  Place(LOADING_SCENE_PREFAB);
  PlaceSceneServices();
}

// Scenes still without content.
void BuildEmpty(eng::Scene&) {}

}  // namespace

void RegisterGameScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_WELCOME, BuildWelcome);
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_LOADING, BuildLoading);
  // No film yet: without a "StartCGScene" a new player goes where the film leads.
  for (const char* name : {GlobalConfig::SCENE_TUTORIAL, GlobalConfig::SCENE_MAIN, GlobalConfig::SCENE_STREET,
                           GlobalConfig::SCENE_AIRPORT, GlobalConfig::SCENE_FINISH, GlobalConfig::SCENE_VAULT}) {
    eng::SceneManager::RegisterScene(name, BuildEmpty);
  }
  RegisterBuildingScenes();
}
