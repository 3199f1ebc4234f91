#pragma once

#include "engine/bt/TaskStatus.h"

#include <functional>

namespace eng::bt {

class Composite;
class ParentTask;
class Task;

// Runs a task graph: one Tick per frame re-evaluates the conditional aborts
// along the running branch, then resumes the running tasks (or starts the
// root). Used by BehaviorTree; the rules are in Task.h, Decorator.h and Composite.h.
class TreeRunner {
 public:
  static TaskStatus Tick(Task& root);
  // Ends every running task (as aborted), deepest first.
  static void Stop(Task& root);
  // Every task below and including root, parents before children.
  static void ForEach(Task& root, const std::function<void(Task&)>& visit);
  // OnAwake for every task of the graph that has not had it.
  static void Awake(Task& root);

 private:
  static TaskStatus Run(Task& task);
  static void Begin(Task& task);
  static void Finish(Task& task, TaskStatus status);
  static TaskStatus RunParent(ParentTask& parent);
  static TaskStatus RunParallel(ParentTask& parallel);
  static void ChildDone(ParentTask& parent, int index, TaskStatus status);
  static void Abort(Task& task);
  static bool Reevaluate(Task& task);
  static bool Changed(Task& conditional, TaskStatus& now);
  static signed char KindOf(Task& task);
};

}  // namespace eng::bt
