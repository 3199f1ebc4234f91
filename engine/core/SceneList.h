#pragma once

// Private to engine/core: registered scene builders, loaded scenes and the
// loads and unloads waiting for the end of the frame.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RuntimeState;

class SceneList {
 public:
  static constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";
  static constexpr const char* DEFAULT_SCENE = "Untitled";
  // An async load gains this much progress at each end of frame, up to 0.9.
  static constexpr float ASYNC_PROGRESS_STEP = 0.45f;

  void Register(std::string name, SceneManager::SceneBuilder builder);
  bool Has(std::string_view name) const;

  // Queued for the end of the frame; false for an unknown name (logged).
  bool QueueLoad(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
  std::shared_ptr<AsyncOperation> QueueUnload(std::string_view name);
  // The end-of-frame step: loads and unloads queued before it began, in order;
  // an async load held at 0.9 holds back the ones after it.
  void ProcessPending(RuntimeState& world);

  Scene* active() const { return mActive; }
  bool SetActive(Scene* scene);
  // Where a new root object goes: the scene being built, else the active one,
  // else the last loaded one, else a new default scene.
  Scene* SceneForNewObject();
  Scene* Persistent();
  bool IsPersistent(const Scene* scene) const { return scene && scene == mPersistent.get(); }
  Scene* Find(std::string_view name) const;
  int loadedCount() const { return static_cast<int>(mLoaded.size()); }
  Scene* LoadedAt(int index) const;

  int AddListener(SceneManager::SceneLoadedListener listener);
  void RemoveListener(int id);

 private:
  struct Pending {
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;  // null for LoadScene
    Scene* target = nullptr;             // the scene to unload
  };
  struct Listener {
    int id;
    std::shared_ptr<SceneManager::SceneLoadedListener> fn;
  };

  Scene* NewScene(std::string name);
  void Unload(Scene* scene);
  void PerformLoad(RuntimeState& world, const Pending& p);
  void PerformUnload(RuntimeState& world, const Pending& p);
  static void Complete(AsyncOperation* op);

  std::map<std::string, SceneManager::SceneBuilder, std::less<>> mBuilders;
  std::vector<std::unique_ptr<Scene>> mLoaded;  // load order
  std::unique_ptr<Scene> mPersistent;
  // Unloaded scenes are kept so a Scene* never dangles before Reset.
  std::vector<std::unique_ptr<Scene>> mUnloaded;
  Scene* mActive = nullptr;
  Scene* mBuilding = nullptr;
  int mNextHandle = 1;
  std::vector<Pending> mPending;
  std::vector<Listener> mListeners;
  int mNextListenerId = 1;
};

}  // namespace eng
