/*
 * Forwards the static SceneManager calls to the SceneList reached through World() and keeps no
 * state of its own. Loads and unloads are only queued here and carried out later by
 * SceneList::ProcessPending, so right after LoadScene the caller still sees the old scenes and the
 * old active scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/RuntimeState.h"

namespace eng {

namespace {
SceneList& Scenes() { return World().scenes(); }
}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  Scenes().Register(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return Scenes().Has(name); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Scenes().QueueLoad(name, mode, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  // Shared between the caller and the queue, so progress made at the end of a frame shows up in
  // the caller's copy of the pointer.
  auto op = std::make_shared<AsyncOperation>();
  if (!Scenes().QueueLoad(name, mode, op)) return nullptr;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return Scenes().QueueUnload(name);
}

Scene* SceneManager::GetActiveScene() { return Scenes().active(); }

bool SceneManager::SetActiveScene(Scene* scene) { return Scenes().SetActive(scene); }

Scene* SceneManager::GetSceneByName(std::string_view name) { return Scenes().Find(name); }

int SceneManager::sceneCount() { return Scenes().loadedCount(); }

Scene* SceneManager::GetSceneAt(int index) { return Scenes().LoadedAt(index); }

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
  return Scenes().AddListener(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int id) { Scenes().RemoveListener(id); }

}  // namespace eng
