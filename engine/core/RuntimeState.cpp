/*
 * Holds the world's objects, systems, clock and scenes, and counts the nested operations around
 * them. Closing the outermost OpScope frees what was destroyed; closing the outermost DeferScope
 * wakes what was made. Quit sends its hooks once and destroys all roots, while Teardown destroys
 * without quit hooks and also clears routines and systems.
 */
#include "engine/core/RuntimeState.h"

#include "engine/core/Transform.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace eng {

RuntimeState::OpScope::OpScope(RuntimeState& world) : mWorld(world) { ++mWorld.mOpDepth; }

RuntimeState::OpScope::~OpScope() {
  if (--mWorld.mOpDepth == 0) mWorld.mDestruction->Cleanup();
}

RuntimeState::DeferScope::DeferScope(RuntimeState& world) : mWorld(world) { ++mWorld.mLifecycle->mDeferDepth; }

RuntimeState::DeferScope::~DeferScope() {
  ObjectLifecycle& lifecycle = *mWorld.mLifecycle;
  // Scopes that open and close inside a running flush must not start a second one.
  if (--lifecycle.mDeferDepth == 0 && !lifecycle.mFlushingWakes) lifecycle.FlushWakeQueue();
}

RuntimeState::RuntimeState()
    : mDestruction(std::make_unique<DestroyQueue>(*this)),
      mLifecycle(std::make_unique<ObjectLifecycle>(*this)),
      mPasses(std::make_unique<FramePasses>(*this)) {}

RuntimeState::~RuntimeState() = default;

bool RuntimeState::IsTickable(const GameObject& object) {
  // Walks up to the root, so one inactive or dying ancestor is enough to stop the object from
  // ticking.
  for (const Transform* t = object.mTransform; t != nullptr; t = t->mParent) {
    const GameObject& g = t->gameObject();
    if (!g.mActiveSelf || g.mDestroyRequested) return false;
  }
  return true;
}

std::string RuntimeState::TypeName(const Object& object) { return TypeName(typeid(object)); }

std::string RuntimeState::TypeName(const std::type_info& type) {
  int status = 0;
  // With no buffer given, the result is allocated with malloc, hence std::free after the copy. On
  // failure the raw type name is used.
  char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && out) ? out : type.name();
  std::free(out);
  return name;
}

GameObject* RuntimeState::AddObject(std::unique_ptr<GameObject> object) {
  mObjects.push_back(std::move(object));
  return mObjects.back().get();
}

void RuntimeState::MoveToScene(GameObject& object, Scene* scene) {
  object.mScene = scene;
  for (Transform* child : object.mTransform->mChildren) MoveToScene(child->gameObject(), scene);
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

// ------------------------------------------------------- quit and teardown

void RuntimeState::Quit() {
  // The flag is set before any hook runs, so a hook that asks to quit again returns here.
  if (mQuitting) return;
  mQuitting = true;
  OpScope op(*this);
  for (Component* c : LiveAwokenComponents()) {
    // An earlier hook may have destroyed this component; the open scope keeps its memory readable
    // for the test.
    if (IsAlive(c) && !c->mDestroyStarted) ObjectLifecycle::CallHook(*c, Hook::OnApplicationQuit);
  }
  mPasses->SendQuit();
  mDestruction->DestroyRoots(nullptr);
}

void RuntimeState::Teardown() {
  {
    OpScope op(*this);
    // Objects go first, while routines and systems still exist for their OnDestroy hooks to use.
    mDestruction->DestroyRoots(nullptr);
  }
  {
    OpScope op(*this);
    mRoutines.Clear();
    mLifecycle->Clear();
    mDestruction->Clear();
  }
  // Last made, first destroyed; a destructor may still look another system up.
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS && !mSystems.empty(); ++round) {
    // Taken out of both lists before it is destroyed, so a lookup from its destructor cannot find
    // it. The round limit ends the loop even if destructors keep making systems.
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
  // The first system of a type stays; a second one is dropped.
  if (!system || FindSystem(type) != nullptr) return;
  FrameSystem* raw = system.get();
  mSystems.emplace_back(type, std::move(system));
  // Equal orders keep creation order: adding order 10 to 0, 10, 20 puts it between the 10 and the
  // 20.
  auto at = std::upper_bound(mSystemOrder.begin(), mSystemOrder.end(), raw,
                             [](const FrameSystem* a, const FrameSystem* b) { return a->order() < b->order(); });
  mSystemOrder.insert(at, raw);
}

}  // namespace eng
