#pragma once

#include "engine/bt/TaskStatus.h"

#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace eng::bt {

class BehaviorTree;
class ParentTask;

// A node of a tree instance. The runtime calls the hooks; an override never
// calls its base.
//
//   OnAwake            once, when the tree instance is first started
//   OnStart            each time the task begins to run
//   OnUpdate           every tick while it runs; anything but Running ends it
//   OnEnd              when it ends: after its last OnUpdate, or when aborted
//   OnBehaviorComplete when the whole tree finishes or is stopped
//   OnReset            when the tree instance is dropped (asset replaced, component destroyed)
class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task();

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnEnd() {}
  virtual void OnBehaviorComplete() {}
  virtual void OnReset() {}

  // The tree component running this task and its object.
  BehaviorTree& tree() const { return *mTree; }
  GameObject& gameObject() const;
  Transform& transform() const;
  template <class T>
  T* GetComponent() const;

  ParentTask* parent() const { return mParent; }
  int indexInParent() const { return mIndex; }
  // The registered class name ("Sequence") and the asset's "ref" (may be empty).
  const std::string& typeName() const { return mTypeName; }
  const std::string& ref() const { return mRef; }
  bool isRunning() const { return mRunning; }
  // The result of its last run (or re-evaluation); Inactive before the first.
  TaskStatus lastStatus() const { return mLastStatus; }

 private:
  friend class TreeRunner;
  friend class TreeBuilder;
  friend class ParentTask;

  BehaviorTree* mTree = nullptr;
  ParentTask* mParent = nullptr;
  int mIndex = -1;
  bool mRunning = false;
  bool mAwoken = false;
  signed char mKind = -1;  // TreeRunner's cached class kind
  TaskStatus mLastStatus = TaskStatus::Inactive;
  std::string mTypeName;
  std::string mRef;
};

}  // namespace eng::bt

#include "engine/core/GameObject.h"

namespace eng::bt {
template <class T>
T* Task::GetComponent() const {
  return gameObject().GetComponent<T>();
}
}  // namespace eng::bt
