/*
 * Builds the parts that scenes share from prefab paths. A missing prefab is logged and only its
 * own part is left out, so the rest of the scene is still placed.
 */
#include "game/scenes/flow/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/flow/AndroidExitHandler.h"

#include <memory>
#include <string>

namespace {

std::shared_ptr<eng::Prefab> LoadLayout(const char* path) {
  auto prefab = eng::Resources::Load<eng::Prefab>(path);
  if (!prefab) eng::Log::Error(std::string("Scene layout missing: ") + path);
  return prefab;
}

}  // namespace

void PlaceSceneLayout(const char* path) {
  if (auto prefab = LoadLayout(path)) eng::Instantiate(*prefab);
}

void PlaceSceneServices() {
  PlaceSceneLayout(DIALOG_ROOT_PREFAB);
  PlaceSceneLayout(NETWORK_LOADING_PREFAB);
  PlaceBackKeyHandler();
}

void PlaceBackKeyHandler() { eng::GameObject::Create("AndroidExitHandler")->AddComponent<AndroidExitHandler>(); }

void PlaceSceneScreenLayer() {
  // Loaded before the canvas is created, so a missing prefab leaves no empty canvas behind.
  auto prefab = LoadLayout(SCREEN_LAYER_PREFAB);
  if (!prefab) return;
  auto* canvasObject = eng::GameObject::Create("ScreenCanvas");
  canvasObject->AddComponent<eng::Canvas>();
  eng::GameObject* layer = eng::Instantiate(*prefab, &canvasObject->transform());
  if (layer == nullptr) return;
  eng::RectTransform& rect = eng::RectTransform::Of(*layer);
  // Anchors on opposite corners of the parent with a zero size delta stretch the layer over the
  // whole canvas, whatever its size.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
}
