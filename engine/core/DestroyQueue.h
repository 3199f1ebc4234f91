#pragma once

// Private to engine/core, part of RuntimeState (include RuntimeState.h).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RuntimeState.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Scene;

// Destruction: at once (OnDisable, then OnDestroy, over a whole subtree), at
// the end of the frame, or after a delay of scaled time. The dead are freed
// when the outermost operation ends (see RuntimeState::OpScope).
class RuntimeState::DestroyQueue {
 public:
  explicit DestroyQueue(RuntimeState& world) : mWorld(world) {}

  // delay > 0: after that many scaled seconds; else at the end of the frame.
  void RequestDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  // The delays that are due, then what the frame asked for.
  void ProcessDeferredDestroys();
  // Destroys every root object whose scene matches (every root when null),
  // again for objects made by their hooks.
  void DestroyRoots(const std::function<bool(const Scene*)>& inScene);
  // Frees the dead objects and components.
  void Cleanup();
  // Forgets what waits to be destroyed (teardown).
  void Clear();

 private:
  struct DelayedDestroy {
    Handle<Object> target;
    double due;  // scaled seconds
  };

  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);

  RuntimeState& mWorld;
  std::vector<std::unique_ptr<Component>> mDeadComponents;
  std::vector<Handle<Object>> mDestroyQueue;
  std::vector<DelayedDestroy> mDelayedDestroys;
  bool mHasDeadObjects = false;
  bool mCleaning = false;
};

}  // namespace eng
