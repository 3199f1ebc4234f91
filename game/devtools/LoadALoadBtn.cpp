/*
 * Loads the second scene beside the first with its activation held back, tries to prepare it, then
 * activates it and unloads the first. The click only sets the flag and starts LoadSceneB, which
 * awaits PrepareSceneB as one of its steps.
 */
#include "game/devtools/LoadALoadBtn.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <memory>

namespace {
// Loading counts as ready here, short of 1, since activation is still held back while the loop
// polls.
constexpr float READY_PROGRESS = 0.9f;
}  // namespace

void LoadALoadBtn::OnClickLoadBtn() {
  if (mIsDuringLoading) return;
  mIsDuringLoading = true;
  StartCoroutine(LoadSceneB());
}

eng::Coroutine LoadALoadBtn::LoadSceneB() {
  std::shared_ptr<eng::AsyncOperation> load = eng::SceneManager::LoadSceneAsync(SCENE_B, eng::LoadSceneMode::Additive);
  if (!load) co_return;
  load->SetAllowSceneActivation(false);
  while (load->progress() < READY_PROGRESS) co_await eng::NextFrame{};
  // When no root is found this only logs a warning, and the switch of scenes goes on.
  co_await PrepareSceneB();
  co_await eng::WaitForSeconds{ACTIVATION_WAIT};
  load->SetAllowSceneActivation(true);
  co_await eng::NextFrame{};
  // Comes last, a frame after activation was allowed.
  eng::SceneManager::UnloadSceneAsync(SCENE_A);
}

eng::Coroutine LoadALoadBtn::PrepareSceneB() {
  // A scene whose activation is held back has no objects yet.
  eng::Scene* scene = eng::SceneManager::GetSceneByName(SCENE_B);
  eng::GameObject* root = nullptr;
  if (scene) {
    for (eng::GameObject* object : scene->GetRootGameObjects()) {
      if (object->name() == "SceneRoot") {
        root = object;
        break;
      }
    }
  }
  if (!root) {
    eng::Log::Warning(std::string("[DEV] ") + SCENE_B + " has no SceneRoot yet");
    co_return;
  }
  eng::Transform* start = root->transform().Find("BuildStartPosPH");
  eng::Log::Info(std::string("Start Pos is :") + (start ? start->gameObject().name() : std::string("none")));
  eng::GameObject::Create("Room1", &root->transform());
  co_await eng::NextFrame{};
}
