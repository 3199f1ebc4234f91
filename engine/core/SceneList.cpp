/*
 * Queues scene loads and unloads during a frame and carries them out in ProcessPending. A load
 * goes from a registered name to its builder, into a new Scene, then to the listeners and the
 * operation's callback; an unload destroys the scene's roots and retires the Scene. mLoaded owns
 * the live scenes and mUnloaded the retired ones, while mActive and mBuilding only borrow
 * pointers. Builders, listeners and callbacks may call back into the list, so the loops that run
 * them work on copies or on a moved-out queue.
 */
#include "engine/core/SceneList.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace eng {

void SceneList::Register(std::string name, SceneManager::SceneBuilder builder) {
  // Registering a name again replaces its builder; a build already running is not disturbed,
  // because PerformLoad calls a copy.
  mBuilders[std::move(name)] = std::move(builder);
}

bool SceneList::Has(std::string_view name) const { return mBuilders.find(name) != mBuilders.end(); }

bool SceneList::QueueLoad(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
  if (!Has(name)) {
    Log::Error(fmt::format("LoadScene: no scene is registered as \"{}\"", name));
    return false;
  }
  mPending.push_back({false, std::string(name), mode, std::move(op), nullptr});
  return true;
}

// Searches mLoaded alone, so the persistent scene cannot be unloaded. With duplicate names the one
// loaded first is taken, and its pointer is stored so that a later scene of the same name is not
// hit instead.
std::shared_ptr<AsyncOperation> SceneList::QueueUnload(std::string_view name) {
  Scene* scene = nullptr;
  for (const auto& s : mLoaded) {
    if (s->name() == name) {
      scene = s.get();
      break;
    }
  }
  if (scene == nullptr) {
    Log::Warning(fmt::format("UnloadSceneAsync: no loaded scene is named \"{}\"", name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  mPending.push_back({true, std::string(name), LoadSceneMode::Single, op, scene});
  return op;
}

void SceneList::ProcessPending(RuntimeState& world) {
  if (mPending.empty()) return;
  RuntimeState::OpScope scope(world);
  // Requests made while these run wait for the next frame.
  std::vector<Pending> work = std::move(mPending);
  mPending.clear();
  size_t done = 0;
  for (; done < work.size(); ++done) {
    const Pending& p = work[done];
    if (p.unload) {
      PerformUnload(world, p);
      continue;
    }
    // A plain LoadScene has no operation and runs as soon as its turn comes.
    if (p.op) {
      AsyncOperation& op = *p.op;
      // Starting from 0, the first pass gives 0.45 and stops; the second reaches 0.9 and loads in
      // that same pass if activation is allowed. Loads queued behind gain no progress meanwhile,
      // since the loop breaks here.
      if (op.mProgress < 0.9f) op.mProgress = std::min(0.9f, op.mProgress + ASYNC_PROGRESS_STEP);
      if (op.mProgress < 0.9f || !op.mAllowActivation) break;
    }
    PerformLoad(world, p);
  }
  // What waits goes before anything queued meanwhile.
  if (done < work.size()) {
    // The held load itself stays at the front. If A ran, B is held, C follows and A's builder
    // queued D, the queue becomes B, C, D.
    std::vector<Pending> rest(std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(done)),
                              std::make_move_iterator(work.end()));
    for (Pending& p : mPending) rest.push_back(std::move(p));
    mPending = std::move(rest);
  }
}

void SceneList::PerformLoad(RuntimeState& world, const Pending& p) {
  // Looked up before anything is destroyed, so a missing builder leaves the loaded scenes as they
  // are.
  auto found = mBuilders.find(p.name);
  if (found == mBuilders.end()) {
    Log::Error(fmt::format("LoadScene: no scene is registered as \"{}\"", p.name));
    return;
  }
  if (p.mode == LoadSceneMode::Single) {
    // A separate list is needed because Unload erases from mLoaded, which would break a loop
    // running over it.
    std::vector<Scene*> old;
    for (const auto& s : mLoaded) old.push_back(s.get());
    world.destruction().DestroyRoots([&](const Scene* s) { return std::find(old.begin(), old.end(), s) != old.end(); });
    for (Scene* s : old) Unload(s);
    mActive = nullptr;
  }
  Random::BeginScene(p.name);
  Scene* scene = NewScene(p.name);
  // An additive load takes over as active scene only when there is none.
  if (p.mode == LoadSceneMode::Single || mActive == nullptr) mActive = scene;
  // A copy: the builder may register scenes.
  SceneManager::SceneBuilder builder = found->second;
  {
    // This block closes before the listeners run, which keeps the order of build, wake, then
    // notify.
    RuntimeState::DeferScope defer(world);
    Scene* outer = mBuilding;
    mBuilding = scene;
    try {
      if (builder) builder(*scene);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in the builder of scene \"{}\": {}", p.name, e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in the builder of scene \"{}\": unknown exception", p.name));
    }
    // Reached after a throwing builder too, so later objects do not keep landing in this scene.
    // What the builder made before throwing stays, and the load goes on to completion.
    mBuilding = outer;
  }
  // Listeners may add or remove listeners. Those added now are missed by this load, those removed
  // are skipped by the id check, and the copied shared_ptr keeps a function alive while it removes
  // itself.
  std::vector<Listener> listeners = mListeners;
  for (const Listener& l : listeners) {
    bool registered = std::any_of(mListeners.begin(), mListeners.end(), [&](const Listener& x) { return x.id == l.id; });
    if (!registered) continue;
    try {
      (*l.fn)(*scene, p.mode);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in a scene-loaded listener for \"{}\": {}", p.name, e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in a scene-loaded listener for \"{}\": unknown exception", p.name));
    }
  }
  Complete(p.op.get());
}

// The target may already be gone, for instance through a Single load queued ahead of this unload;
// then the operation is just completed. Comparing addresses is reliable because retired scenes
// stay allocated.
void SceneList::PerformUnload(RuntimeState& world, const Pending& p) {
  Scene* target = p.target;
  bool loaded = std::any_of(mLoaded.begin(), mLoaded.end(), [&](const auto& s) { return s.get() == target; });
  if (loaded) {
    world.destruction().DestroyRoots([&](const Scene* s) { return s == target; });
    Unload(target);
    if (mActive == target) mActive = mLoaded.empty() ? nullptr : mLoaded.back().get();
  }
  Complete(p.op.get());
}

// The done flag and full progress are set before the callback, so the callback sees a finished
// operation.
void SceneList::Complete(AsyncOperation* op) {
  if (op == nullptr) return;
  op->mProgress = 1.0f;
  op->mDone = true;
  if (!op->completed) return;
  try {
    op->completed(*op);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Exception in a scene operation's completed callback: {}", e.what()));
  } catch (...) {
    Log::Error("Exception in a scene operation's completed callback: unknown exception");
  }
}

Scene* SceneList::NewScene(std::string name) {
  mLoaded.push_back(std::make_unique<Scene>(mNextHandle++, std::move(name)));
  Scene* scene = mLoaded.back().get();
  scene->mLoaded = true;
  return scene;
}

// Retires the Scene record only; callers destroy its objects first. Ownership moves to mUnloaded
// before the emptied slot is erased, and the others keep their load order.
void SceneList::Unload(Scene* scene) {
  auto it = std::find_if(mLoaded.begin(), mLoaded.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == mLoaded.end()) return;
  (*it)->mLoaded = false;
  mUnloaded.push_back(std::move(*it));
  mLoaded.erase(it);
}

// Null and the persistent scene are refused, as neither is in mLoaded.
bool SceneList::SetActive(Scene* scene) {
  bool loaded = std::any_of(mLoaded.begin(), mLoaded.end(), [&](const auto& s) { return s.get() == scene; });
  if (!loaded) return false;
  mActive = scene;
  return true;
}

// The fallbacks store their choice in mActive, so the next object goes to the same scene. A
// default scene made here runs no builder and calls no listeners.
Scene* SceneList::SceneForNewObject() {
  if (mBuilding != nullptr) return mBuilding;
  if (mActive != nullptr) return mActive;
  if (!mLoaded.empty()) {
    mActive = mLoaded.back().get();
  } else {
    mActive = NewScene(DEFAULT_SCENE);
  }
  return mActive;
}

// Made on first use and kept out of mLoaded, which is why Single loads and the scene count pass it
// by.
Scene* SceneList::Persistent() {
  if (!mPersistent) {
    mPersistent = std::make_unique<Scene>(mNextHandle++, PERSISTENT_SCENE);
    mPersistent->mLoaded = true;
  }
  return mPersistent.get();
}

Scene* SceneList::Find(std::string_view name) const {
  for (const auto& s : mLoaded) {
    if (s->name() == name) return s.get();
  }
  if (mPersistent && mPersistent->name() == name) return mPersistent.get();
  return nullptr;
}

Scene* SceneList::LoadedAt(int index) const {
  if (index < 0 || index >= loadedCount()) return nullptr;
  return mLoaded[static_cast<size_t>(index)].get();
}

int SceneList::AddListener(SceneManager::SceneLoadedListener listener) {
  int id = mNextListenerId++;
  mListeners.push_back({id, std::make_shared<SceneManager::SceneLoadedListener>(std::move(listener))});
  return id;
}

void SceneList::RemoveListener(int id) {
  std::erase_if(mListeners, [&](const Listener& l) { return l.id == id; });
}

}  // namespace eng
