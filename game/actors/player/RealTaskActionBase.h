#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <string>

class WrapTaskAction;

// An action kept in the process-wide registry and run by the tree's wrapper
// task that names it. Status codes are its own (see WrapTaskAction).
class RealTaskActionBase {
 public:
  static constexpr int TASK_INACTIVE = 1;
  static constexpr int TASK_FAILURE = 2;
  static constexpr int TASK_SUCCESS = 3;
  static constexpr int TASK_RUNNING = 4;

  virtual ~RealTaskActionBase() = default;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual int OnUpdate() { return TASK_FAILURE; }
  // Every action overrides it; the base throws std::logic_error.
  virtual std::string GetID() const;

  void Initialize(eng::GameObject* gameObject, eng::Transform* transform, WrapTaskAction* target);

  template <class T>
  T* GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
  }

  eng::Handle<eng::GameObject> gameObject;
  eng::Handle<eng::Transform> transform;
  WrapTaskAction* mTarget = nullptr;
};
