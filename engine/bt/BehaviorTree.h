#pragma once

#include "engine/bt/EventTable.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/VariableStore.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng::bt {

class BehaviorTreeAsset;
class Task;

// The component that runs one tree instance on its object, one tick per
// frame in Update. Template fields: "asset" (resource path), "enabled"
// (false: the tree waits until the component is enabled),
// "restartWhenComplete" (when the root finishes, start it again next frame)
// and "variables" ({"name": value}: values for variables the tree declares,
// written as in the tree asset, e.g. an ExternalTree as its resource path).
//
// The instance's variables and event handlers belong to the component and
// exist before the tree starts, so game code may set variables and register
// handlers first; the asset's declared variables are added (without
// overwriting) when the asset is set. The tasks are built and woken when the
// tree first starts: at Start, or later when the component is enabled or
// gets its asset. Disabling stops the run (running tasks end as aborted);
// enabling again starts from the root.
class BehaviorTree final : public Component {
 public:
  BehaviorTree();
  ~BehaviorTree() override;

  // Replaces the tree: the running one is stopped and its tasks dropped; the
  // new one starts now if the component is running. Null leaves it without a
  // tree. Called from one of the tree's own tasks, it takes effect when the
  // tick ends (as do Restart and disabling the component).
  void SetAsset(std::shared_ptr<BehaviorTreeAsset> asset);
  const std::shared_ptr<BehaviorTreeAsset>& asset() const { return mAsset; }

  bool restartWhenComplete() const { return mRestartWhenComplete; }
  void SetRestartWhenComplete(bool restart) { mRestartWhenComplete = restart; }

  // Running while the root runs; the root's result once it finished (an
  // empty tree finishes at once with Inactive); Inactive before the first
  // tick and while stopped.
  TaskStatus status() const { return mStatus; }
  // Ends the current run (running tasks end as aborted); the next tick starts the root again.
  void Restart();
  int completedRuns() const { return mCompletedRuns; }

  // The instance's tasks (null before the tree first started).
  Task* root() const { return mRoot.get(); }
  // The task whose asset "ref" is ref, in the main tree; null when none.
  Task* FindTask(std::string_view ref) const;

  // Variables.
  VariableStore& variables() { return mVariables; }
  VariableBase* FindVariable(std::string_view name) const { return mVariables.Find(name); }
  // The value; null when the variable is missing or empty, or holds another
  // type (logged).
  template <class T>
  T* GetVariableValue(std::string_view name) {
    VariableBase* v = mVariables.Find(name);
    if (v == nullptr) return nullptr;
    auto* typed = dynamic_cast<Variable<T>*>(v);
    if (typed == nullptr) {
      WrongVariableType(name, v->type(), typeid(T));
      return nullptr;
    }
    return typed->IsEmpty() ? nullptr : typed->Get();
  }
  // Sets the variable, adding it when missing. False (logged, nothing
  // changed) when it holds another type.
  template <class T>
  bool SetVariableValue(std::string_view name, T value) {
    VariableBase* v = mVariables.Find(name);
    if (v == nullptr) v = mVariables.Add(std::string(name), std::make_unique<Variable<T>>());
    auto* typed = dynamic_cast<Variable<T>*>(v);
    if (typed == nullptr) {
      WrongVariableType(name, v->type(), typeid(T));
      return false;
    }
    typed->Set(std::move(value));
    return true;
  }

  // Events of this instance (also sent by other objects' code).
  template <class... A>
  EventHandlerId RegisterEvent(std::string name, std::type_identity_t<std::function<void(A...)>> handler) {
    return mEvents.Add<A...>(std::move(name), std::move(handler));
  }
  bool UnregisterEvent(EventHandlerId id) { return mEvents.Remove(id); }
  template <class... A>
  void SendEvent(std::string_view name, const A&... args) {
    mEvents.Send(name, args...);
  }
  void SendEvent(std::string_view name, std::span<const EventArg> args) { mEvents.Send(name, args); }
  EventTable& events() { return mEvents; }

  // Builds and wakes a sub-tree of asset for an external-tree task: its
  // variables are added to this instance's where missing and its shared
  // fields bound to them. Null (logged) when building fails or the asset is empty.
  std::unique_ptr<Task> BuildSubtree(const BehaviorTreeAsset& asset);

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartTree();
  void StopRun();
  void DropTasks();
  void Complete();
  void ApplyRequests();
  void WrongVariableType(std::string_view name, std::type_index held, std::type_index wanted) const;

  std::shared_ptr<BehaviorTreeAsset> mAsset;
  VariableStore mVariables;
  EventTable mEvents;
  std::unique_ptr<Task> mRoot;
  TaskStatus mStatus = TaskStatus::Inactive;
  bool mRestartWhenComplete = false;
  bool mComponentStarted = false;  // Start has run
  bool mActive = false;            // started and not stopped
  bool mFinished = false;          // the root finished and has not been started again
  bool mBuildFailed = false;
  int mCompletedRuns = 0;
  // Requests made by the tree's own tasks during a tick, applied after it.
  bool mTicking = false;
  bool mStopRequested = false;
  bool mRestartRequested = false;
  bool mAssetRequested = false;
  std::shared_ptr<BehaviorTreeAsset> mRequestedAsset;
};

}  // namespace eng::bt
