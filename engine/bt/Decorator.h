#pragma once

#include "engine/bt/ParentTask.h"

namespace eng::bt {

// A parent of one child. By default it runs the child once per activation
// and hands its result up unchanged; override the three hooks to change that.
//
// Abort rule: when a conditional abort (or stopping the tree) ends a running
// child, every running decorator between it and the composite that
// restarts gets OnChildExecuted(Failure) and Decorate(Failure) (the result
// is dropped), deepest first, each just before its own OnEnd. So a decorator
// that tidies up in Decorate ("stop walking when the child returns") also
// tidies up when its child is aborted.
class Decorator : public ParentTask {
 public:
  int maxChildren() const override { return 1; }

  // May the child run (again)? Default: while it has not finished in this activation.
  virtual bool CanExecuteChild() const {
    return mExecutionStatus == TaskStatus::Inactive || mExecutionStatus == TaskStatus::Running;
  }
  // The child finished with status (also Failure when it was aborted).
  virtual void OnChildExecuted(TaskStatus status) { (void)status; }
  // What the decorator hands up for the child's last result (Inactive when
  // the child never ran).
  virtual TaskStatus Decorate(TaskStatus status) { return status; }

  // The child's last result in this activation; Inactive again once the decorator ends.
  TaskStatus executionStatus() const { return mExecutionStatus; }

 protected:
  int CurrentChildIndex() const final { return 0; }
  bool CanExecute() const final { return childCount() > 0 && CanExecuteChild(); }
  void ChildExecuted(int index, TaskStatus status) final;
  TaskStatus Result() final;

 private:
  friend class TreeRunner;
  TaskStatus mExecutionStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
