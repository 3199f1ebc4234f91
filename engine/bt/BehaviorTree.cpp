/*
 * Drives one behaviour tree through its life: SetAsset merges the asset's declared variables into
 * the component's store, StartTree builds the tasks once and wakes them, Update ticks the root,
 * and StopRun or Restart ends a run early. A stopped run keeps its tasks, so disabling and
 * enabling reuses the same graph until DropTasks or the destructor removes it. While mTicking is
 * set, calls that would stop, restart or replace the tree only leave a request, because the root
 * is still on the call stack; ApplyRequests carries them out after the tick.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeRunner.h"
#include "engine/core/Log.h"
#include "engine/bt/FieldReader.h"
#include "engine/res/PrefabFieldsJson.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>

namespace eng::bt {

// Defined here and not in the header because mRoot's unique_ptr needs the complete Task type.
BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() {
  // Tasks may hold handlers or variables of this component; drop them first.
  mRoot.reset();
}

// The asset comes before the variables because names are looked up in mVariables, which SetAsset
// fills with the declared ones. A path that does not load leaves the current asset in place.
void BehaviorTree::ReadFields(const PrefabFields& fields) {
  mRestartWhenComplete = fields.GetBool("restartWhenComplete", mRestartWhenComplete);
  if (fields.Has("enabled")) SetEnabled(fields.GetBool("enabled", true));
  const std::string path = fields.GetString("asset");
  if (!path.empty()) {
    if (auto asset = Resources::Load<BehaviorTreeAsset>(path)) {
      SetAsset(std::move(asset));
    } else {
      Log::Error(fields.context() + ": no behaviour tree \"" + path + "\"");
    }
  }
  // "variables": {"name": value, ...} sets variables the tree declares.
  const auto& json = PrefabFieldsJson(fields).json();
  auto values = json.find("variables");
  if (values == json.end()) return;
  if (!values->is_object()) {
    Log::Error(fields.context() + ": \"variables\" must be an object of names and values");
    return;
  }
  for (const auto& [name, value] : values->items()) {
    VariableBase* variable = mVariables.Find(name);
    std::string problem;
    if (variable == nullptr) {
      problem = "the tree declares no such variable";
    } else {
      // The reader is chosen by the type the variable already has. The problem text decides what
      // is logged, and a bad entry does not keep later ones from being read.
      VariableTypes::Read(VariableTypes::NameOf(variable->type()), *variable, FieldReader(&value), problem);
    }
    if (!problem.empty()) Log::Error(fmt::format("{}: variable \"{}\": {}", fields.context(), name, problem));
  }
}

void BehaviorTree::SetAsset(std::shared_ptr<BehaviorTreeAsset> asset) {
  if (mTicking) {
    mAssetRequested = true;
    mRequestedAsset = std::move(asset);
    return;
  }
  // Setting the asset already held changes nothing: a running tree carries on, and a failed build
  // is not tried again.
  if (asset == mAsset) return;
  StopRun();
  DropTasks();
  mAsset = std::move(asset);
  mBuildFailed = false;
  mStatus = TaskStatus::Inactive;
  if (mAsset) {
    // Variables from an earlier asset stay in the store. If the old tree left "x" as Int and the
    // new one declares it as Float, the new tree is barred from starting. The loop goes on after a
    // clash so that each one is logged.
    for (const std::string& name : mAsset->variables().Names()) {
      VariableBase* declared = mAsset->variables().Find(name);
      VariableBase* held = mVariables.Find(name);
      if (held == nullptr) {
        mVariables.Add(name, declared->Clone());
      } else if (held->type() != declared->type()) {
        Log::Error(fmt::format("BehaviorTree {} on {}: variable \"{}\" was set as {}, the tree declares {}; the tree "
                               "will not run",
                               mAsset->source(), gameObject().name(), name, VariableTypes::NameOf(held->type()),
                               VariableTypes::NameOf(declared->type())));
        mBuildFailed = true;
      }
    }
  }
  if (mComponentStarted && isActiveAndEnabled()) StartTree();
}

void BehaviorTree::Start() {
  mComponentStarted = true;
  StartTree();
}

void BehaviorTree::OnEnable() {
  if (mTicking) {
    // Disabled and enabled again by its own task: start over after the tick.
    mStopRequested = false;
    // This replaces the stop that OnDisable asked for: Restart ends the run but leaves mActive
    // set, so the next Update ticks from the root.
    mRestartRequested = true;
    return;
  }
  if (mComponentStarted) StartTree();
}

void BehaviorTree::OnDisable() {
  if (mTicking) {
    mStopRequested = true;
    return;
  }
  StopRun();
}

void BehaviorTree::OnDestroy() {
  StopRun();
  DropTasks();
  mEvents.Clear();
}

void BehaviorTree::StartTree() {
  if (mActive || !mAsset || mBuildFailed) return;
  if (!mRoot && !mAsset->empty()) {
    std::string error;
    mRoot = mAsset->Build(this, mVariables, error);
    if (!mRoot) {
      Log::Error(fmt::format("{} (on {})", error, gameObject().name()));
      mBuildFailed = true;
      return;
    }
  }
  // An empty asset has no root but still becomes active, so that Update can complete it.
  mActive = true;
  mFinished = false;
  mStatus = TaskStatus::Inactive;
  if (mRoot) TreeRunner::Awake(*mRoot);
}

// With mRestartWhenComplete set, a root that ends in frame 1 raises mCompletedRuns to 1 and sets
// mFinished; frame 2 clears the flag and ticks the root again. Without it, Update returns early
// until Restart or a new start clears mFinished.
void BehaviorTree::Update() {
  if (!mActive) return;
  if (mFinished) {
    if (!mRestartWhenComplete) return;
    mFinished = false;
  }
  // An empty tree finishes at once.
  mTicking = true;
  try {
    mStatus = mRoot ? TreeRunner::Tick(*mRoot) : TaskStatus::Inactive;
  } catch (...) {
    // Requests are carried out even when a task throws. mTicking must be cleared first, or
    // SetAsset and Restart would only file them again.
    mTicking = false;
    ApplyRequests();
    throw;
  }
  mTicking = false;
  if (mStatus != TaskStatus::Running) Complete();
  ApplyRequests();
}

// A stop cancels a pending restart, so a tree disabled during its tick stays stopped. A new asset
// comes next, and a restart last, so it acts on whichever tree is then in place.
void BehaviorTree::ApplyRequests() {
  if (mStopRequested) {
    mStopRequested = false;
    mRestartRequested = false;
    StopRun();
  }
  if (mAssetRequested) {
    mAssetRequested = false;
    SetAsset(std::move(mRequestedAsset));
    mRequestedAsset.reset();
  }
  if (mRestartRequested) {
    mRestartRequested = false;
    Restart();
  }
}

void BehaviorTree::Complete() {
  mFinished = true;
  ++mCompletedRuns;
  if (mRoot) {
    TreeRunner::ForEach(*mRoot, [](Task& task) { task.OnBehaviorComplete(); });
  }
}

void BehaviorTree::Restart() {
  if (mTicking) {
    mRestartRequested = true;
    return;
  }
  if (!mActive) return;
  // A finished root already had its OnBehaviorComplete calls from Complete, so only a running one
  // gets them here. A run cut short is not added to mCompletedRuns.
  if (mRoot && mRoot->isRunning()) {
    TreeRunner::Stop(*mRoot);
    TreeRunner::ForEach(*mRoot, [](Task& task) { task.OnBehaviorComplete(); });
  }
  mFinished = false;
  mStatus = TaskStatus::Inactive;
}

void BehaviorTree::StopRun() {
  if (!mActive) return;
  mActive = false;
  if (mRoot && mRoot->isRunning()) {
    TreeRunner::Stop(*mRoot);
    TreeRunner::ForEach(*mRoot, [](Task& task) { task.OnBehaviorComplete(); });
  }
  mStatus = TaskStatus::Inactive;
}

void BehaviorTree::DropTasks() {
  if (!mRoot) return;
  TreeRunner::ForEach(*mRoot, [](Task& task) { task.OnReset(); });
  mRoot.reset();
}

Task* BehaviorTree::FindTask(std::string_view ref) const {
  if (!mRoot) return nullptr;
  Task* found = nullptr;
  // The walk goes on after a match; the null check keeps the first task found.
  TreeRunner::ForEach(*mRoot, [&](Task& task) {
    if (found == nullptr && task.ref() == ref) found = &task;
  });
  return found;
}

// A type clash refuses only this sub-tree: mBuildFailed is untouched and the main tree can run on.
// The caller owns the returned root, while added variables stay in the component's store.
std::unique_ptr<Task> BehaviorTree::BuildSubtree(const BehaviorTreeAsset& asset) {
  if (asset.empty()) return nullptr;
  for (const std::string& name : asset.variables().Names()) {
    VariableBase* declared = asset.variables().Find(name);
    VariableBase* held = mVariables.Find(name);
    if (held == nullptr) {
      mVariables.Add(name, declared->Clone());
    } else if (held->type() != declared->type()) {
      Log::Error(fmt::format("BehaviorTree {}: variable \"{}\" is {} in the tree on {}, the sub-tree declares {}",
                             asset.source(), name, VariableTypes::NameOf(held->type()), gameObject().name(),
                             VariableTypes::NameOf(declared->type())));
      return nullptr;
    }
  }
  std::string error;
  std::unique_ptr<Task> root = asset.Build(this, mVariables, error);
  if (!root) {
    Log::Error(fmt::format("{} (sub-tree on {})", error, gameObject().name()));
    return nullptr;
  }
  TreeRunner::Awake(*root);
  return root;
}

void BehaviorTree::WrongVariableType(std::string_view name, std::type_index held, std::type_index wanted) const {
  Log::Error(fmt::format("BehaviorTree on {}: variable \"{}\" holds {}, not {}", gameObject().name(), name,
                         VariableTypes::NameOf(held), VariableTypes::NameOf(wanted)));
}

}  // namespace eng::bt
