/*
 * Carries out destruction in two stages: hooks run and live tokens are cleared first, and memory
 * is freed later by Cleanup(). Requests wait in a queue, or in a delayed list until their time
 * comes, and ProcessDeferredDestroys() feeds both into the same immediate path that DestroyNow()
 * uses. The requested and started flags on objects and components keep repeated or re-entrant
 * calls from running the hooks twice. Because hooks can create, attach or destroy more, lists are
 * copied before they are walked and follow-up work runs in bounded rounds.
 */
#include "engine/core/RuntimeState.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace eng {

using DestroyQueue = RuntimeState::DestroyQueue;

void DestroyQueue::RequestDestroy(Object* object, float delay) {
  if (!IsAlive(object)) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Log::Error(fmt::format("Destroy: the Transform of '{}' cannot be destroyed alone; destroy its GameObject",
                           t->gameObject().name()));
    return;
  }
  if (delay > 0.0f) {
    // The target is not marked as requested yet, so it keeps running and can still be destroyed
    // sooner. A delay of 3 asked for at time 12 falls due at 15.
    mDelayedDestroys.push_back({Handle<Object>(object), mWorld.mClock.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // A second request in the same frame is dropped, so the queue holds the target once.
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

void DestroyQueue::DestroyNow(Object* object) {
  if (!IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*c);
  } else {
    Log::Error(fmt::format("DestroyImmediate: {} is neither a GameObject nor a Component", TypeName(*object)));
  }
}

// Appends an object before its children, so hooks run from the root downwards. An object already
// being destroyed is left out with everything below it.
void DestroyQueue::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  if (!IsAlive(&object) || object.mDestroyStarted) return;
  out.push_back(&object);
  for (Transform* child : object.mTransform->mChildren) CollectSubtree(child->gameObject(), out);
}

void DestroyQueue::DestroyObjectNow(GameObject& object) {
  if (!IsAlive(&object) || object.mDestroyStarted) return;
  OpScope op(mWorld);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked before the first hook runs, so a hook that destroys any object in
  // it returns at once instead of starting over.
  for (GameObject* o : subtree) {
    o->mDestroyStarted = true;
    o->mDestroyRequested = true;
  }
  // Hooks may add or remove components, so the loops below walk a copy of the list.
  auto componentsOf = [](const GameObject& o) {
    std::vector<Component*> out;
    out.reserve(o.mComponents.size());
    for (const auto& c : o.mComponents) out.push_back(c.get());
    return out;
  };
  for (GameObject* o : subtree) {
    for (Component* c : componentsOf(*o)) {
      if (IsAlive(c) && c->mEnableDelivered) {
        // Cleared before the call, so that nothing the hook triggers can deliver OnDisable a
        // second time.
        c->mEnableDelivered = false;
        ObjectLifecycle::CallHook(*c, Hook::OnDisable);
      }
    }
  }
  // A separate loop, so every OnDisable of the subtree has run before its first OnDestroy.
  for (GameObject* o : subtree) {
    for (Component* c : componentsOf(*o)) {
      if (!IsAlive(c) || c->mDestroyStarted) continue;
      c->mDestroyStarted = true;
      // A component that never woke gets no OnDestroy, and neither does the Transform.
      if (c->mAwoken && c != o->mTransform) ObjectLifecycle::CallHook(*c, Hook::OnDestroy);
    }
  }
  // Children attached by the hooks above go too, with their own hooks.
  for (GameObject* o : subtree) {
    // Copied because destroying a child erases it from its parent's mChildren.
    std::vector<Transform*> children = o->mTransform->mChildren;
    for (Transform* child : children) {
      if (IsAlive(child) && !child->gameObject().mDestroyStarted) DestroyObjectNow(child->gameObject());
    }
  }
  // Only the root is unlinked, since its parent lives on; links inside the subtree die with it.
  Transform* root = object.mTransform;
  if (Transform* parent = root->mParent) {
    auto& siblings = parent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
    root->mParent = nullptr;
  }
  // Tokens are cleared only after all hooks have run, so the hooks still find the rest of the
  // subtree alive.
  for (GameObject* o : subtree) {
    for (const auto& c : o->mComponents) {
      mWorld.mRoutines.StopOwner(*c);
      c->liveToken()->alive = false;
    }
    o->liveToken()->alive = false;
  }
  mHasDeadObjects = true;
}

void DestroyQueue::DestroyComponentNow(Component& component) {
  if (!IsAlive(&component) || component.mDestroyStarted) return;
  GameObject* object = component.mGameObject;
  if (object != nullptr && &component == object->mTransform) {
    Log::Error(fmt::format("DestroyImmediate: the Transform of '{}' cannot be destroyed alone", object->name()));
    return;
  }
  OpScope op(mWorld);
  component.mDestroyStarted = true;
  component.mDestroyRequested = true;
  if (component.mEnableDelivered) {
    component.mEnableDelivered = false;
    ObjectLifecycle::CallHook(component, Hook::OnDisable);
  }
  if (component.mAwoken) ObjectLifecycle::CallHook(component, Hook::OnDestroy);
  mWorld.mRoutines.StopOwner(component);
  component.liveToken()->alive = false;
  // A component of an object that died meanwhile is freed with the object.
  if (object != nullptr && IsAlive(object)) {
    auto& list = object->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
      // Ownership moves to the dead list, which keeps the memory valid for callers still on the
      // stack until Cleanup().
      mDeadComponents.push_back(std::move(*it));
      list.erase(it);
    }
  }
}

void DestroyQueue::ProcessDeferredDestroys() {
  if (!mDelayedDestroys.empty()) {
    // Taken out first because entries that are not due are pushed back into the same member.
    std::vector<DelayedDestroy> delayed = std::move(mDelayedDestroys);
    mDelayedDestroys.clear();
    for (DelayedDestroy& d : delayed) {
      Object* target = d.target.get();
      if (target == nullptr) continue;
      // The small tolerance keeps rounding in the summed clock from putting a destroy off by a
      // frame.
      if (mWorld.mClock.time + TIME_EPSILON >= d.due) {
        RequestDestroy(target, 0.0f);
      } else {
        mDelayedDestroys.push_back(std::move(d));
      }
    }
  }
  // Hooks may request more destroys, which the next round handles. Whatever is left after the last
  // round stays queued for the next call.
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS && !mDestroyQueue.empty(); ++round) {
    std::vector<Handle<Object>> batch = std::move(mDestroyQueue);
    mDestroyQueue.clear();
    for (const Handle<Object>& h : batch) DestroyNow(h.get());
  }
}

void DestroyQueue::DestroyRoots(const std::function<bool(const Scene*)>& inScene) {
  OpScope op(mWorld);
  for (int round = 0; round < MAX_FOLLOW_UP_ROUNDS; ++round) {
    // Roots are gathered before any is destroyed, because hooks may add to mObjects during the
    // walk.
    std::vector<GameObject*> roots;
    for (const auto& p : mWorld.mObjects) {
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

void DestroyQueue::Cleanup() {
  // A destructor that leads back here returns at once; the loop of the outer call picks up what it
  // left.
  if (mCleaning) return;
  mCleaning = true;
  // Freeing runs destructors, which may destroy or free more.
  for (;;) {
    // Moved to a local so that destructors can add to mDeadComponents while this batch is being
    // freed.
    std::vector<std::unique_ptr<Component>> components = std::move(mDeadComponents);
    mDeadComponents.clear();
    std::vector<std::unique_ptr<GameObject>> objects;
    if (mHasDeadObjects) {
      mHasDeadObjects = false;
      for (auto& p : mWorld.mObjects) {
        if (!p->liveToken()->alive) objects.push_back(std::move(p));
      }
      // Moving the dead out left null pointers behind, which must go before other code walks
      // mObjects.
      std::erase_if(mWorld.mObjects, [](const auto& p) { return p == nullptr; });
    }
    mWorld.mRoutines.Compact();
    if (components.empty() && objects.empty()) break;
    // Components destroyed on their own are freed before the dead objects.
    components.clear();
    objects.clear();
  }
  mCleaning = false;
}

void DestroyQueue::Clear() {
  // Drops requests only; components already dead keep their place and are still freed by
  // Cleanup().
  mDestroyQueue.clear();
  mDelayedDestroys.clear();
}

}  // namespace eng
