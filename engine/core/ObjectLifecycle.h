#pragma once

// Private to engine/core, part of RuntimeState (include RuntimeState.h).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RuntimeState.h"

#include <exception>
#include <vector>

namespace eng {

// Waking and sleeping: Awake and OnEnable when an object or component first
// becomes active, OnEnable and OnDisable as it is switched on and off, and
// the Starts this leaves for the next pass. Hooks run guarded: what escapes
// one is logged with the component and the hook.
class RuntimeState::ObjectLifecycle {
 public:
  explicit ObjectLifecycle(RuntimeState& world) : mWorld(world) {}

  void OnObjectCreated(GameObject& object);
  void OnComponentAdded(Component& component);
  void OnActiveInHierarchyChanged(GameObject& object, bool nowActive);
  void OnEnabledChanged(Component& component);
  static void CallHook(Component& component, Hook hook);

  // Runs call, logging what escapes it with the component and hook names.
  template <class F>
  static void Guarded(const Component& component, const char* hookName, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogEscaped(component, hookName, e.what());
    } catch (...) {
      LogEscaped(component, hookName, "unknown exception");
    }
  }

  // The components waiting for their Start, in the order they were enabled; the queue is left empty.
  std::vector<Handle<Component>> TakePendingStarts();
  // Forgets the wake queue and the pending Starts (teardown).
  void Clear();

 private:
  friend class RuntimeState::DeferScope;

  struct WakeEntry {
    GameObject* object;
    Component* component;  // null: the whole object
  };

  static void LogEscaped(const Component& component, const char* hookName, const char* what);
  void Activate(GameObject& object);
  void WakeTree(GameObject& object);
  void WakeComponent(Component& component);
  void Deactivate(GameObject& object);
  void FlushWakeQueue();

  RuntimeState& mWorld;
  std::vector<WakeEntry> mWakeQueue;
  std::vector<Handle<Component>> mPendingStarts;
  int mDeferDepth = 0;
  bool mFlushingWakes = false;
};

}  // namespace eng
