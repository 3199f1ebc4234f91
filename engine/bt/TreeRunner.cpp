/*
 * Advances a task tree tick by tick, keeping all progress in the tasks, so nothing is held here
 * between calls. When Reevaluate finds a conditional whose result changed, it aborts the running
 * child and leaves a pending index and status on the composite that is to resume. Run then
 * descends through RunParent or RunParallel and takes up that pending result. Finished and aborted
 * tasks both end in Finish.
 */
#include "engine/bt/TreeRunner.h"

#include "engine/bt/Composite.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Decorator.h"
#include "engine/bt/Parallel.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace eng::bt {

namespace {
// A parent that finishes this many children in one tick is taken to loop forever.
constexpr int MAX_CHILD_RUNS_PER_TICK = 100000;

// The order matters: kinds from COMPOSITE up have children and are tested with >= COMPOSITE.
// Negative values are left for tasks not yet classified.
enum Kind : signed char { LEAF, CONDITIONAL, COMPOSITE, PARALLEL, DECORATOR, OTHER_PARENT };

bool AbortsSelf(AbortType t) { return t == AbortType::Self || t == AbortType::Both; }
bool AbortsLower(AbortType t) { return t == AbortType::LowerPriority || t == AbortType::Both; }
}  // namespace

// Classifies by dynamic_cast once and caches the answer in the task. Derived classes are tested
// before their bases: a Parallel is also a Composite, and tested later it would be run one child
// at a time.
signed char TreeRunner::KindOf(Task& task) {
  if (task.mKind < 0) {
    if (dynamic_cast<Parallel*>(&task) != nullptr) {
      task.mKind = PARALLEL;
    } else if (dynamic_cast<Composite*>(&task) != nullptr) {
      task.mKind = COMPOSITE;
    } else if (dynamic_cast<Decorator*>(&task) != nullptr) {
      task.mKind = DECORATOR;
    } else if (dynamic_cast<ParentTask*>(&task) != nullptr) {
      task.mKind = OTHER_PARENT;
    } else if (dynamic_cast<Conditional*>(&task) != nullptr) {
      task.mKind = CONDITIONAL;
    } else {
      task.mKind = LEAF;
    }
  }
  return task.mKind;
}

TaskStatus TreeRunner::Tick(Task& root) {
  if (root.mRunning) Reevaluate(root);
  return Run(root);
}

void TreeRunner::Stop(Task& root) {
  if (root.mRunning) Abort(root);
}

void TreeRunner::ForEach(Task& root, const std::function<void(Task&)>& visit) {
  visit(root);
  if (auto* parent = dynamic_cast<ParentTask*>(&root)) {
    for (int i = 0; i < parent->childCount(); ++i) ForEach(*parent->child(i), visit);
  }
}

void TreeRunner::Awake(Task& root) {
  ForEach(root, [](Task& task) {
    if (task.mAwoken) return;
    task.mAwoken = true;
    task.OnAwake();
  });
}

TaskStatus TreeRunner::Run(Task& task) {
  if (!task.mRunning) Begin(task);
  TaskStatus status;
  if (KindOf(task) >= COMPOSITE) {
    status = RunParent(static_cast<ParentTask&>(task));
  } else {
    status = task.OnUpdate();
  }
  if (status != TaskStatus::Running) Finish(task, status);
  return status;
}

void TreeRunner::Begin(Task& task) {
  task.mRunning = true;
  const signed char kind = KindOf(task);
  if (kind == COMPOSITE || kind == PARALLEL) {
    auto& composite = static_cast<Composite&>(task);
    // mResumeIndex is used once: set to 2, it starts this run at child 2 and the next one at 0
    // again. mPendingIndex is left alone, because RunParent has yet to read it.
    composite.mIndex = composite.mResumeIndex >= 0 ? composite.mResumeIndex : 0;
    composite.mResumeIndex = -1;
    composite.mStatus = TaskStatus::Inactive;
    if (kind == PARALLEL) {
      auto& parallel = static_cast<Parallel&>(task);
      parallel.mChildState.assign(static_cast<size_t>(parallel.childCount()), 0);
    }
  } else if (kind == DECORATOR) {
    static_cast<Decorator&>(task).mExecutionStatus = TaskStatus::Inactive;
  }
  task.OnStart();
}

void TreeRunner::Finish(Task& task, TaskStatus status) {
  task.mRunning = false;
  // Changed compares against this later, so an aborted conditional counts as having failed.
  task.mLastStatus = status;
  task.OnEnd();
  const signed char kind = KindOf(task);
  if (kind == COMPOSITE || kind == PARALLEL) {
    static_cast<Composite&>(task).mPendingIndex = -1;
  } else if (kind == DECORATOR) {
    static_cast<Decorator&>(task).mExecutionStatus = TaskStatus::Inactive;
  }
}

TaskStatus TreeRunner::RunParent(ParentTask& parent) {
  const signed char kind = KindOf(parent);
  if (kind == PARALLEL) return RunParallel(parent);
  auto* composite = kind == COMPOSITE ? static_cast<Composite*>(&parent) : nullptr;
  if (composite != nullptr && composite->mPendingIndex >= 0) {
    // Resumed by an abort: the re-evaluated conditional's result stands for its run.
    int index = composite->mPendingIndex;
    composite->mPendingIndex = -1;
    ChildDone(parent, index, composite->mPendingStatus);
  } else {
    int index = parent.CurrentChildIndex();
    if (index >= 0 && index < parent.childCount() && parent.child(index)->mRunning) {
      TaskStatus status = Run(*parent.child(index));
      if (status == TaskStatus::Running) return status;
      ChildDone(parent, index, status);
    }
  }
  int runs = 0;
  // A child that finishes at once is followed by the next in the same tick. CanExecute must turn
  // false when no child is left, since the index goes to child() as it is.
  while (parent.CanExecute()) {
    if (++runs > MAX_CHILD_RUNS_PER_TICK) {
      Log::Error(fmt::format("BehaviorTree: {} ran {} children in one tick; failing it", parent.typeName(), runs - 1));
      return TaskStatus::Failure;
    }
    int index = parent.CurrentChildIndex();
    TaskStatus status = Run(*parent.child(index));
    if (status == TaskStatus::Running) return status;
    ChildDone(parent, index, status);
  }
  return parent.Result();
}

// mChildState holds 0 for not started, 1 for running and 2 for finished. When two children return
// Success and Running, the states become 2 and 1, and the next tick runs only the second. A
// parallel without children succeeds at once.
TaskStatus TreeRunner::RunParallel(ParentTask& task) {
  auto& parallel = static_cast<Parallel&>(task);
  bool running = false;
  for (int i = 0; i < parallel.childCount(); ++i) {
    signed char& state = parallel.mChildState[static_cast<size_t>(i)];
    if (state == 2) continue;
    TaskStatus status = Run(*parallel.child(i));
    state = status == TaskStatus::Running ? 1 : 2;
    if (status == TaskStatus::Failure) {
      for (int j = 0; j < parallel.childCount(); ++j) {
        if (parallel.child(j)->mRunning) Abort(*parallel.child(j));
      }
      return TaskStatus::Failure;
    }
    running = running || status == TaskStatus::Running;
  }
  return running ? TaskStatus::Running : TaskStatus::Success;
}

void TreeRunner::ChildDone(ParentTask& parent, int index, TaskStatus status) { parent.ChildExecuted(index, status); }

// Expects a running task. The running child is ended before its parent, and each gets Failure as
// its last status.
void TreeRunner::Abort(Task& task) {
  if (KindOf(task) >= COMPOSITE) {
    auto* parent = static_cast<ParentTask*>(&task);
    if (KindOf(task) == PARALLEL) {
      for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->mRunning) Abort(*parent->child(i));
      }
    } else {
      int index = parent->CurrentChildIndex();
      if (index >= 0 && index < parent->childCount() && parent->child(index)->mRunning) {
        Abort(*parent->child(index));
        if (KindOf(task) == DECORATOR) {
          auto* decorator = static_cast<Decorator*>(parent);
          // The decorator sees the abort as a failed child; the status it makes of that is
          // dropped, because Finish below records Failure anyway.
          decorator->ChildExecuted(index, TaskStatus::Failure);
          (void)decorator->Decorate(TaskStatus::Failure);
        }
      }
    }
  }
  Finish(task, TaskStatus::Failure);
}

// Calls OnUpdate without OnStart or OnEnd. The new result is stored, so one change is reported
// once.
bool TreeRunner::Changed(Task& conditional, TaskStatus& now) {
  now = conditional.OnUpdate();
  if (now == conditional.mLastStatus) return false;
  conditional.mLastStatus = now;
  return true;
}

// Works from the root down and stops at the first change, so an outer composite wins over a deeper
// one. A parallel ends the descent: nothing below it is re-evaluated.
bool TreeRunner::Reevaluate(Task& task) {
  const signed char kind = KindOf(task);
  if (kind < COMPOSITE || kind == PARALLEL) return false;
  auto* parent = static_cast<ParentTask*>(&task);
  const int running = parent->CurrentChildIndex();
  if (kind == COMPOSITE) {
    auto* composite = static_cast<Composite*>(parent);
    for (int j = 0; j < running && j < composite->childCount(); ++j) {
      Task* child = composite->child(j);
      TaskStatus now;
      const signed char childKind = KindOf(*child);
      if (AbortsSelf(composite->abortType) && childKind == CONDITIONAL) {
        if (!Changed(*child, now)) continue;
        // Restart this composite at the conditional.
        if (composite->child(running)->mRunning) Abort(*composite->child(running));
        // Say child 0 was Success, child 1 is running, and child 0 now gives Failure: mIndex goes
        // back to 0, and RunParent passes Failure for child 0 to ChildExecuted without running it
        // again.
        composite->mIndex = j;
        composite->mStatus = TaskStatus::Inactive;
        composite->mPendingIndex = j;
        composite->mPendingStatus = now;
        return true;
      }
      if (childKind != COMPOSITE) continue;
      auto* earlier = static_cast<Composite*>(child);
      if (earlier->mRunning || !AbortsLower(earlier->abortType)) continue;
      const int ran = earlier->mIndex < earlier->childCount() ? earlier->mIndex : earlier->childCount();
      for (int k = 0; k < ran; ++k) {
        Task* condition = earlier->child(k);
        if (KindOf(*condition) != CONDITIONAL || !Changed(*condition, now)) continue;
        // Back to the earlier sibling, which resumes at the conditional.
        if (composite->child(running)->mRunning) Abort(*composite->child(running));
        // The earlier sibling is not running, so Run will call Begin on it, which takes
        // mResumeIndex; the pending status then stands in for a run of child k.
        composite->mIndex = j;
        composite->mStatus = TaskStatus::Inactive;
        earlier->mResumeIndex = k;
        earlier->mPendingIndex = k;
        earlier->mPendingStatus = now;
        return true;
      }
    }
  }
  if (running >= 0 && running < parent->childCount() && parent->child(running)->mRunning) {
    return Reevaluate(*parent->child(running));
  }
  return false;
}

}  // namespace eng::bt

