#include "game/scenes/flow/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QuillframeInitHelper.h"

namespace {

// 720 pixels high shows 7.2 units: one world unit is 100 screen pixels at the
// default window size, the density sprites are drawn at.
constexpr float WELCOME_ORTHOGRAPHIC_SIZE = 3.6f;

void BuildWelcome(eng::Scene&) {
  // The framework boot must be the first thing of the first scene to wake.
  eng::GameObject::Create("QuillframeInitHelper")->AddComponent<QuillframeInitHelper>();

  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(WELCOME_ORTHOGRAPHIC_SIZE);
  camera->SetBackgroundColor(WELCOME_BACKGROUND_COLOR);

  auto* title = eng::GameObject::Create("Title");
  auto* text = title->AddComponent<eng::TextRenderer>();
  text->SetText(WELCOME_TITLE);
  text->SetFontSize(72);
  text->SetColor(eng::Color::FromBytes(214, 208, 190));
  text->SetAnchor(eng::TextAnchor::MiddleCenter);
}

// Scenes still without content.
void BuildEmpty(eng::Scene&) {}

}  // namespace

void RegisterGameScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_WELCOME, BuildWelcome);
  for (const char* name : {GlobalConfig::SCENE_CG, GlobalConfig::SCENE_LOADING, GlobalConfig::SCENE_TUTORIAL,
                           GlobalConfig::SCENE_MAIN, GlobalConfig::SCENE_STREET, GlobalConfig::SCENE_AIRPORT,
                           GlobalConfig::SCENE_FINISH, GlobalConfig::SCENE_VAULT}) {
    eng::SceneManager::RegisterScene(name, BuildEmpty);
  }
}
