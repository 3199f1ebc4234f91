#pragma once

#include "engine/bt/Task.h"

#include <memory>
#include <vector>

namespace eng::bt {

// A task with children: a composite (any number) or a decorator (one).
// The runner asks CanExecute before each new child and hands every child's
// result to OnChildExecuted; a running child is resumed without asking.
class ParentTask : public Task {
 public:
  int childCount() const { return static_cast<int>(mChildren.size()); }
  Task* child(int index) const { return mChildren[static_cast<size_t>(index)].get(); }
  virtual int maxChildren() const = 0;

  // Adds a child (tree building, or a task that makes its own sub-tree).
  void AddChild(std::unique_ptr<Task> child);
  // Drops every child (they must not be running).
  void ClearChildren();

 protected:
  friend class TreeRunner;
  virtual int CurrentChildIndex() const = 0;
  virtual bool CanExecute() const = 0;
  virtual void ChildExecuted(int index, TaskStatus status) = 0;
  // The parent's result once no child may run.
  virtual TaskStatus Result() = 0;

 private:
  std::vector<std::unique_ptr<Task>> mChildren;
};

}  // namespace eng::bt
