#include "engine/core/RuntimeState.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace eng {

namespace {

// Rounds of follow-up work (objects made by OnDestroy, Starts made by Start)
// before the rest waits for the next frame.
constexpr int MAX_FOLLOW_UP_ROUNDS = 64;

const char* HookName(Hook hook) {
  switch (hook) {
    case Hook::Awake: return "Awake";
    case Hook::OnEnable: return "OnEnable";
    case Hook::Start: return "Start";
    case Hook::FixedUpdate: return "FixedUpdate";
    case Hook::Update: return "Update";
    case Hook::LateUpdate: return "LateUpdate";
    case Hook::OnDisable: return "OnDisable";
    case Hook::OnDestroy: return "OnDestroy";
    case Hook::OnApplicationQuit: return "OnApplicationQuit";
  }
  return "?";
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && out) ? out : mangled;
  std::free(out);
  return name;
}

// Runs call, logging what escapes it with the component and hook names.
template <class F>
void Guarded(const Component& component, const char* hookName, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    const std::string& object = component.name();
    Log::Error(fmt::format("Exception in {}.{} on '{}': {}", RuntimeState::TypeName(component), hookName, object,
                           e.what()));
  } catch (...) {
    Log::Error(fmt::format("Exception in {}.{} on '{}': unknown exception", RuntimeState::TypeName(component),
                           hookName, component.name()));
  }
}

}  // namespace

RuntimeState::OpScope::OpScope(RuntimeState& world) : mWorld(world) { ++mWorld.mOpDepth; }

RuntimeState::OpScope::~OpScope() {
  if (--mWorld.mOpDepth == 0) mWorld.Cleanup();
}

RuntimeState::DeferScope::DeferScope(RuntimeState& world) : mWorld(world) { ++mWorld.mDeferDepth; }

RuntimeState::DeferScope::~DeferScope() {
  if (--mWorld.mDeferDepth == 0 && !mWorld.mFlushingWakes) mWorld.FlushWakeQueue();
}

RuntimeState::RuntimeState() = default;

RuntimeState::~RuntimeState() = default;

bool RuntimeState::IsTickable(const GameObject& object) {
  for (const Transform* t = object.mTransform; t != nullptr; t = t->mParent) {
    const GameObject& g = t->gameObject();
    if (!g.mActiveSelf || g.mDestroyRequested) return false;
  }
  return true;
}

std::string RuntimeState::TypeName(const Object& object) { return Demangle(typeid(object).name()); }

GameObject* RuntimeState::AddObject(std::unique_ptr<GameObject> object) {
  mObjects.push_back(std::move(object));
  return mObjects.back().get();
}

void RuntimeState::MoveToScene(GameObject& object, Scene* scene) {
  object.mScene = scene;
  for (Transform* child : object.mTransform->mChildren) MoveToScene(child->gameObject(), scene);
}

// ---------------------------------------------------------------- lifecycle

void RuntimeState::OnObjectCreated(GameObject& object) {
  if (object.activeInHierarchy()) Activate(object);
}

void RuntimeState::OnComponentAdded(Component& component) {
  GameObject& object = *component.mGameObject;
  if (object.mDestroyStarted || !object.mEverActive || !object.activeInHierarchy()) return;
  if (mDeferDepth > 0) {
    mWakeQueue.push_back({&object, &component});
    return;
  }
  DeferScope defer(*this);
  WakeComponent(component);
}

void RuntimeState::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
  if (nowActive) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void RuntimeState::OnEnabledChanged(Component& component) {
  GameObject* object = component.mGameObject;
  if (object == nullptr || &component == object->mTransform) return;
  if (!component.mEnabled) {
    if (component.mEnableDelivered) {
      component.mEnableDelivered = false;
      CallHook(component, Hook::OnDisable);
    }
    return;
  }
  if (component.mAwoken && !component.mEnableDelivered && !component.mDestroyStarted && !object->mDestroyStarted &&
      object->activeInHierarchy()) {
    component.mEnableDelivered = true;
    CallHook(component, Hook::OnEnable);
    if (!component.mStarted) mPendingStarts.emplace_back(&component);
  }
}

void RuntimeState::Activate(GameObject& object) {
  // A new object seen while another wakes or a scene is built waits its turn.
  if (mDeferDepth > 0 && !object.mEverActive) {
    mWakeQueue.push_back({&object, nullptr});
    return;
  }
  DeferScope defer(*this);
  WakeTree(object);
}

void RuntimeState::WakeTree(GameObject& object) {
  if (!IsAlive(&object) || object.mDestroyStarted || !object.activeInHierarchy()) return;
  object.mEverActive = true;
  std::vector<Component*> components;
  components.reserve(object.mComponents.size());
  for (const auto& c : object.mComponents) components.push_back(c.get());
  for (Component* c : components) {
    if (!IsAlive(&object) || !object.activeInHierarchy()) return;
    WakeComponent(*c);
  }
  std::vector<Transform*> children = object.mTransform->mChildren;
  for (Transform* child : children) {
    if (IsAlive(child) && child->mParent == object.mTransform) WakeTree(child->gameObject());
  }
}

void RuntimeState::WakeComponent(Component& component) {
  if (!IsAlive(&component) || component.mDestroyStarted || component.mDestroyRequested) return;
  GameObject& object = *component.mGameObject;
  if (&component == object.mTransform) {
    component.mAwoken = component.mEnableDelivered = component.mStarted = true;
    return;
  }
  if (!component.mAwoken) {
    component.mAwoken = true;
    CallHook(component, Hook::Awake);
    if (!IsAlive(&component) || !object.activeInHierarchy()) return;
  }
  if (component.mEnabled && !component.mEnableDelivered && !component.mDestroyStarted) {
    component.mEnableDelivered = true;
    CallHook(component, Hook::OnEnable);
    if (!component.mStarted) mPendingStarts.emplace_back(&component);
  }
}

void RuntimeState::Deactivate(GameObject& object) {
  if (!IsAlive(&object)) return;
  std::vector<Component*> components;
  components.reserve(object.mComponents.size());
  for (const auto& c : object.mComponents) components.push_back(c.get());
  for (Component* c : components) {
    if (IsAlive(c) && c->mEnableDelivered) {
      c->mEnableDelivered = false;
      CallHook(*c, Hook::OnDisable);
    }
  }
  for (Component* c : components) {
    if (IsAlive(c)) mRoutines.StopOwner(*c);
  }
  std::vector<Transform*> children = object.mTransform->mChildren;
  for (Transform* child : children) {
    if (IsAlive(child) && child->gameObject().mActiveSelf) Deactivate(child->gameObject());
  }
}

void RuntimeState::FlushWakeQueue() {
  mFlushingWakes = true;
  // Waking may queue more; they are taken in the same pass, in order.
  for (size_t i = 0; i < mWakeQueue.size(); ++i) {
    WakeEntry entry = mWakeQueue[i];
    DeferScope defer(*this);
    if (entry.component != nullptr) {
      if (IsAlive(entry.component) && IsAlive(entry.object) && entry.object->mEverActive &&
          entry.object->activeInHierarchy()) {
        WakeComponent(*entry.component);
      }
    } else {
      WakeTree(*entry.object);
    }
  }
  mWakeQueue.clear();
  mFlushingWakes = false;
}

void RuntimeState::CallHook(Component& component, Hook hook) {
  Guarded(component, HookName(hook), [&] {
    switch (hook) {
      case Hook::Awake: component.Awake(); break;
      case Hook::OnEnable: component.OnEnable(); break;
      case Hook::Start: component.Start(); break;
      case Hook::FixedUpdate: component.FixedUpdate(); break;
      case Hook::Update: component.Update(); break;
      case Hook::LateUpdate: component.LateUpdate(); break;
      case Hook::OnDisable: component.OnDisable(); break;
      case Hook::OnDestroy: component.OnDestroy(); break;
      case Hook::OnApplicationQuit: component.OnApplicationQuit(); break;
    }
  });
}

// -------------------------------------------------------------- destruction

void RuntimeState::RequestDestroy(Object* object, float delay) {
  if (!IsAlive(object)) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Log::Error(fmt::format("Destroy: the Transform of '{}' cannot be destroyed alone; destroy its GameObject",
                           t->gameObject().name()));
    return;
  }
  if (delay > 0.0f) {
    mDelayedDestroys.push_back({Handle<Object>(object), mClock.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->mDestroyRequested) return;
    go->mDestroyRequested = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->mDestroyRequested) return;
    c->mDestroyRequested = true;
  } else {
    Log::Error(fmt::format("Destroy: {} is neither a GameObject nor a Component", TypeName(*object)));
    return;
  }
  mDestroyQueue.emplace_back(object);
}

void RuntimeState::DestroyNow(Object* object) {
  if (!IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*c);
  } else {
    Log::Error(fmt::format("DestroyImmediate: {} is neither a GameObject nor a Component", TypeName(*object)));
  }
}

void RuntimeState::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  if (!IsAlive(&object) || object.mDestroyStarted) return;
  out.push_back(&object);
  for (Transform* child : object.mTransform->mChildren) CollectSubtree(child->gameObject(), out);
}

void RuntimeState::DestroyObjectNow(GameObject& object) {
  if (!IsAlive(&object) || object.mDestroyStarted) return;
  OpScope op(*this);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->mDestroyStarted = true;
    o->mDestroyRequested = true;
  }
  auto componentsOf = [](const GameObject& o) {
    std::vector<Component*> out;
    out.reserve(o.mComponents.size());
    for (const auto& c : o.mComponents) out.push_back(c.get());
    return out;
  };
  for (GameObject* o : subtree) {
    for (Component* c : componentsOf(*o)) {
      if (IsAlive(c) && c->mEnableDelivered) {
        c->mEnableDelivered = false;
        CallHook(*c, Hook::OnDisable);
      }
    }
  }
  for (GameObject* o : subtree) {
    for (Component* c : componentsOf(*o)) {
      if (!IsAlive(c) || c->mDestroyStarted) continue;
      c->mDestroyStarted = true;
      if (c->mAwoken && c != o->mTransform) CallHook(*c, Hook::OnDestroy);
    }
  }
  // Children attached by the hooks above go too, with their own hooks.
  for (GameObject* o : subtree) {
    std::vector<Transform*> children = o->mTransform->mChildren;
    for (Transform* child : children) {
      if (IsAlive(child) && !child->gameObject().mDestroyStarted) DestroyObjectNow(child->gameObject());
    }
  }
  Transform* root = object.mTransform;
  if (Transform* parent = root->mParent) {
    auto& siblings = parent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
    root->mParent = nullptr;
  }
  for (GameObject* o : subtree) {
    for (const auto& c : o->mComponents) {
      mRoutines.StopOwner(*c);
      c->liveToken()->alive = false;
    }
    o->liveToken()->alive = false;
  }
  mHasDeadObjects = true;
}

void RuntimeState::DestroyComponentNow(Component& component) {
  if (!IsAlive(&component) || component.mDestroyStarted) return;
  GameObject* object = component.mGameObject;
  if (object != nullptr && &component == object->mTransform) {
    Log::Error(fmt::format("DestroyImmediate: the Transform of '{}' cannot be destroyed alone", object->name()));
    return;
  }
  OpScope op(*this);
  component.mDestroyStarted = true;
  component.mDestroyRequested = true;
  if (component.mEnableDelivered) {
    component.mEnableDelivered = false;
    CallHook(component, Hook::OnDisable);
  }
  if (component.mAwoken) CallHook(component, Hook::OnDestroy);
  mRoutines.StopOwner(component);
  component.liveToken()->alive = false;
  // A component of an object that died meanwhile is freed with the object.
  if (object != nullptr && IsAlive(object)) {
    auto& list = object->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
      mDeadComponents.push_back(std::move(*it));
      list.erase(it);
    }
  }
}

void RuntimeState::ProcessDeferredDestroys() {
  if (!mDelayedDestroys.empty()) {
    std::vector<DelayedDestroy> delayed = std::move(mDelayedDestroys);
    mDelayedDestroys.clear();
    for (DelayedDestroy& d : delayed) {
      Object* target = d.target.get();
      if (target == nullptr) continue;
      if (mClock.time + TIME_EPSILON >= d.due) {
        RequestDestroy(target, 0.0f);
      } else {
        mDelayedDestroys.push_back(std::move(d));
      }
    }
  }
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS && !mDestroyQueue.empty(); ++round) {
    std::vector<Handle<Object>> batch = std::move(mDestroyQueue);
    mDestroyQueue.clear();
    for (const Handle<Object>& h : batch) DestroyNow(h.get());
  }
}

void RuntimeState::DestroyRoots(const std::function<bool(const Scene*)>& inScene) {
  OpScope op(*this);
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS; ++round) {
    std::vector<GameObject*> roots;
    for (const auto& p : mObjects) {
      GameObject* g = p.get();
      if (IsAlive(g) && !g->mDestroyStarted && g->mTransform->mParent == nullptr && (!inScene || inScene(g->mScene))) {
        roots.push_back(g);
      }
    }
    if (roots.empty()) return;
    for (GameObject* g : roots) DestroyObjectNow(*g);
  }
  Log::Error("Objects kept being created while their scene was being destroyed");
}

void RuntimeState::Cleanup() {
  if (mCleaning) return;
  mCleaning = true;
  // Freeing runs destructors, which may destroy or free more.
  for (;;) {
    std::vector<std::unique_ptr<Component>> components = std::move(mDeadComponents);
    mDeadComponents.clear();
    std::vector<std::unique_ptr<GameObject>> objects;
    if (mHasDeadObjects) {
      mHasDeadObjects = false;
      for (auto& p : mObjects) {
        if (!p->liveToken()->alive) objects.push_back(std::move(p));
      }
      std::erase_if(mObjects, [](const auto& p) { return p == nullptr; });
    }
    mRoutines.Compact();
    if (components.empty() && objects.empty()) break;
    components.clear();
    objects.clear();
  }
  mCleaning = false;
}

// ------------------------------------------------------------ frame passes

void RuntimeState::BeginFrame(double realDeltaSeconds) {
  if (!(realDeltaSeconds > 0.0)) realDeltaSeconds = 0.0;
  FrameClock& c = mClock;
  ++c.frameCount;
  c.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  c.deltaTime = static_cast<float>(std::min(realDeltaSeconds, static_cast<double>(Time::MAXIMUM_DELTA_TIME))) *
                c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += realDeltaSeconds;
  c.realtime += realDeltaSeconds;
}

void RuntimeState::RunPendingStarts() {
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS && !mPendingStarts.empty(); ++round) {
    std::vector<Handle<Component>> batch = std::move(mPendingStarts);
    mPendingStarts.clear();
    for (const Handle<Component>& h : batch) {
      Component* c = h.get();
      // A component disabled meanwhile is queued again by its next OnEnable.
      if (c == nullptr || c->mStarted || !c->mEnabled || !c->mEnableDelivered || c->mDestroyRequested ||
          !IsTickable(*c->mGameObject)) {
        continue;
      }
      c->mStarted = true;
      CallHook(*c, Hook::Start);
    }
  }
}

void RuntimeState::RunFixedSteps() {
  FrameClock& c = mClock;
  const double step = Time::FIXED_DELTA_TIME;
  c.fixedAccumulator += c.deltaTime;
  int steps = 0;
  while (c.fixedAccumulator + TIME_EPSILON >= step) {
    if (steps == MAX_FIXED_STEPS) {
      c.fixedAccumulator = std::fmod(c.fixedAccumulator, step);
      break;
    }
    c.fixedAccumulator -= step;
    c.fixedTime += step;
    ++steps;
    c.inFixedStep = true;
    RunPass(Hook::FixedUpdate);
    RunSystems(&FrameSystem::OnFixedStep);
    c.inFixedStep = false;
  }
  if (c.fixedAccumulator < 0.0) c.fixedAccumulator = 0.0;
}

void RuntimeState::RunPass(Hook hook) {
  // The snapshot keeps objects made or destroyed by the pass from disturbing it.
  std::vector<Component*> snapshot;
  snapshot.swap(mPassBuffer);
  snapshot.clear();
  for (const auto& p : mObjects) {
    GameObject* g = p.get();
    if (!IsAlive(g) || !IsTickable(*g)) continue;
    for (const auto& owned : g->mComponents) {
      Component* c = owned.get();
      if (c != g->mTransform && c->mStarted && c->mEnabled && !c->mDestroyRequested) snapshot.push_back(c);
    }
  }
  for (Component* c : snapshot) {
    if (IsAlive(c) && c->mEnabled && !c->mDestroyRequested && IsTickable(*c->mGameObject)) CallHook(*c, hook);
  }
  snapshot.clear();
  if (snapshot.capacity() > mPassBuffer.capacity()) mPassBuffer.swap(snapshot);
}

void RuntimeState::RunSystems(void (FrameSystem::*slot)()) {
  std::vector<FrameSystem*> systems = mSystemOrder;
  for (FrameSystem* s : systems) {
    try {
      (s->*slot)();
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in system {}: {}", Demangle(typeid(*s).name()), e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in system {}: unknown exception", Demangle(typeid(*s).name())));
    }
  }
}

std::vector<Component*> RuntimeState::LiveAwokenComponents() const {
  std::vector<Component*> out;
  for (const auto& p : mObjects) {
    GameObject* g = p.get();
    if (!IsAlive(g) || g->mDestroyStarted) continue;
    for (const auto& c : g->mComponents) {
      if (c.get() != g->mTransform && c->mAwoken && !c->mDestroyStarted) out.push_back(c.get());
    }
  }
  return out;
}

void RuntimeState::SendPause(bool paused) {
  OpScope op(*this);
  for (Component* c : LiveAwokenComponents()) {
    if (IsAlive(c) && !c->mDestroyStarted) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

// ------------------------------------------------------- quit and teardown

void RuntimeState::Quit() {
  if (mQuitting) return;
  mQuitting = true;
  OpScope op(*this);
  for (Component* c : LiveAwokenComponents()) {
    if (IsAlive(c) && !c->mDestroyStarted) CallHook(*c, Hook::OnApplicationQuit);
  }
  DestroyRoots(nullptr);
}

void RuntimeState::Teardown() {
  {
    OpScope op(*this);
    DestroyRoots(nullptr);
  }
  {
    OpScope op(*this);
    mRoutines.Clear();
    mWakeQueue.clear();
    mPendingStarts.clear();
    mDestroyQueue.clear();
    mDelayedDestroys.clear();
  }
  // Last made, first destroyed; a destructor may still look another system up.
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS && !mSystems.empty(); ++round) {
    std::unique_ptr<FrameSystem> last = std::move(mSystems.back().second);
    mSystems.pop_back();
    std::erase(mSystemOrder, last.get());
    last.reset();
  }
}

FrameSystem* RuntimeState::FindSystem(std::type_index type) const {
  for (const auto& [t, s] : mSystems) {
    if (t == type) return s.get();
  }
  return nullptr;
}

void RuntimeState::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
  if (!system || FindSystem(type) != nullptr) return;
  FrameSystem* raw = system.get();
  mSystems.emplace_back(type, std::move(system));
  auto at = std::upper_bound(mSystemOrder.begin(), mSystemOrder.end(), raw,
                             [](const FrameSystem* a, const FrameSystem* b) { return a->order() < b->order(); });
  mSystemOrder.insert(at, raw);
}

}  // namespace eng
