/*
 * Decides when a component's hooks run as objects are created, switched on and off or given
 * components. Flags on each component record which hooks were delivered, so overlapping requests
 * do not repeat Awake or OnEnable. Objects and components that appear during a wake go to a queue,
 * which FlushWakeQueue works through in order. Each OnEnable before the first Start also leaves a
 * handle in the pending Starts, which TakePendingStarts hands over as a batch.
 */
#include "engine/core/RuntimeState.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace eng {

namespace {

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

}  // namespace

using ObjectLifecycle = RuntimeState::ObjectLifecycle;

void ObjectLifecycle::OnObjectCreated(GameObject& object) {
  if (object.activeInHierarchy()) Activate(object);
}

void ObjectLifecycle::OnComponentAdded(Component& component) {
  GameObject& object = *component.mGameObject;
  // An object that has not woken yet needs nothing here: WakeTree will find the component in its
  // list.
  if (object.mDestroyStarted || !object.mEverActive || !object.activeInHierarchy()) return;
  if (mDeferDepth > 0) {
    mWakeQueue.push_back({&object, &component});
    return;
  }
  // Held during the wake so that objects created by the component's Awake or OnEnable wait their
  // turn.
  DeferScope defer(mWorld);
  WakeComponent(component);
}

void ObjectLifecycle::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
  if (nowActive) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void ObjectLifecycle::OnEnabledChanged(Component& component) {
  GameObject* object = component.mGameObject;
  // The Transform gets no hooks, so its switch has no effect here.
  if (object == nullptr || &component == object->mTransform) return;
  if (!component.mEnabled) {
    if (component.mEnableDelivered) {
      // The flag changes before the hook runs, so a hook that toggles the component again sees the
      // new state and OnDisable is not sent twice.
      component.mEnableDelivered = false;
      CallHook(component, Hook::OnDisable);
    }
    return;
  }
  // Before Awake nothing is sent: WakeComponent delivers OnEnable itself once Awake has run.
  if (component.mAwoken && !component.mEnableDelivered && !component.mDestroyStarted && !object->mDestroyStarted &&
      object->activeInHierarchy()) {
    component.mEnableDelivered = true;
    CallHook(component, Hook::OnEnable);
    // A component switched off and on again before its Start is queued a second time.
    if (!component.mStarted) mPendingStarts.emplace_back(&component);
  }
}

void ObjectLifecycle::Activate(GameObject& object) {
  // A new object seen while another wakes or a scene is built waits its turn.
  if (mDeferDepth > 0 && !object.mEverActive) {
    mWakeQueue.push_back({&object, nullptr});
    return;
  }
  DeferScope defer(mWorld);
  WakeTree(object);
}

void ObjectLifecycle::WakeTree(GameObject& object) {
  if (!IsAlive(&object) || object.mDestroyStarted || !object.activeInHierarchy()) return;
  // Set before any hook runs, so a component that an Awake adds to this object passes the test in
  // OnComponentAdded and is queued.
  object.mEverActive = true;
  // A copy, because hooks may add components and reallocate the object's own list.
  std::vector<Component*> components;
  components.reserve(object.mComponents.size());
  for (const auto& c : object.mComponents) components.push_back(c.get());
  for (Component* c : components) {
    // Checked before each component, since the previous one's hook may have destroyed or switched
    // off the object.
    if (!IsAlive(&object) || !object.activeInHierarchy()) return;
    WakeComponent(*c);
  }
  std::vector<Transform*> children = object.mTransform->mChildren;
  for (Transform* child : children) {
    // A child that a hook moved to another parent is left out. A child woken here may also be in
    // the queue; its second visit finds the flags set and repeats no hook.
    if (IsAlive(child) && child->mParent == object.mTransform) WakeTree(child->gameObject());
  }
}

void ObjectLifecycle::WakeComponent(Component& component) {
  if (!IsAlive(&component) || component.mDestroyStarted || component.mDestroyRequested) return;
  GameObject& object = *component.mGameObject;
  if (&component == object.mTransform) {
    component.mAwoken = component.mEnableDelivered = component.mStarted = true;
    return;
  }
  if (!component.mAwoken) {
    component.mAwoken = true;
    CallHook(component, Hook::Awake);
    // If Awake destroyed the component or switched the object off, OnEnable must not follow.
    if (!IsAlive(&component) || !object.activeInHierarchy()) return;
  }
  // mEnabled is read after Awake, so a component that disables itself there gets no OnEnable. If
  // Awake switched it off and on, OnEnable has already been delivered and the flag stops a second
  // one.
  if (component.mEnabled && !component.mEnableDelivered && !component.mDestroyStarted) {
    component.mEnableDelivered = true;
    CallHook(component, Hook::OnEnable);
    if (!component.mStarted) mPendingStarts.emplace_back(&component);
  }
}

void ObjectLifecycle::Deactivate(GameObject& object) {
  if (!IsAlive(&object)) return;
  std::vector<Component*> components;
  components.reserve(object.mComponents.size());
  for (const auto& c : object.mComponents) components.push_back(c.get());
  for (Component* c : components) {
    // Components that never got OnEnable get no OnDisable either.
    if (IsAlive(c) && c->mEnableDelivered) {
      c->mEnableDelivered = false;
      CallHook(*c, Hook::OnDisable);
    }
  }
  // Routines stop only after all the OnDisable hooks, so one started in such a hook is stopped
  // too.
  for (Component* c : components) {
    if (IsAlive(c)) mWorld.mRoutines.StopOwner(*c);
  }
  std::vector<Transform*> children = object.mTransform->mChildren;
  for (Transform* child : children) {
    // Children that are off by their own flag were already asleep and are skipped with their
    // subtrees.
    if (IsAlive(child) && child->gameObject().mActiveSelf) Deactivate(child->gameObject());
  }
}

void ObjectLifecycle::FlushWakeQueue() {
  mFlushingWakes = true;
  // Waking may queue more; they are taken in the same pass, in order.
  for (size_t i = 0; i < mWakeQueue.size(); ++i) {
    WakeEntry entry = mWakeQueue[i];
    DeferScope defer(mWorld);
    if (entry.component != nullptr) {
      if (IsAlive(entry.component) && IsAlive(entry.object) && entry.object->mEverActive &&
          entry.object->activeInHierarchy()) {
        WakeComponent(*entry.component);
      }
    } else {
      // No checks are needed here, as WakeTree makes them itself.
      WakeTree(*entry.object);
    }
  }
  mWakeQueue.clear();
  mFlushingWakes = false;
}

// An exception ends only this hook: it is logged and the caller carries on with the next
// component.
void ObjectLifecycle::CallHook(Component& component, Hook hook) {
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

void ObjectLifecycle::LogEscaped(const Component& component, const char* hookName, const char* what) {
  Log::Error(fmt::format("Exception in {}.{} on '{}': {}", TypeName(component), hookName, component.name(), what));
}

std::vector<Handle<Component>> ObjectLifecycle::TakePendingStarts() {
  std::vector<Handle<Component>> batch = std::move(mPendingStarts);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Components enabled
  // while the batch runs land in the new queue.
  mPendingStarts.clear();
  return batch;
}

void ObjectLifecycle::Clear() {
  mWakeQueue.clear();
  mPendingStarts.clear();
}

}  // namespace eng
