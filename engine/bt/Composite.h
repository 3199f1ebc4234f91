#pragma once

#include "engine/bt/ParentTask.h"

namespace eng::bt {

// A parent of any number of children, run in order. abortType says which
// running branches its direct conditional children interrupt when their
// result changes (re-evaluated at the start of every tick):
//   Self           the composite's own later children, while it runs;
//   LowerPriority  later siblings' branches (of its parent composite), after it finished;
//   Both           either.
// After an abort the composite resumes at the conditional with its new
// result (the conditional is not run a second time in that tick), so a
// conditional that clears what it read reports each change once.
class Composite : public ParentTask {
 public:
  AbortType abortType = AbortType::None;

  int maxChildren() const override { return 1 << 20; }
  int currentIndex() const { return mIndex; }

 protected:
  friend class TreeRunner;
  int CurrentChildIndex() const override { return mIndex; }
  void ChildExecuted(int index, TaskStatus status) override {
    mIndex = index + 1;
    mStatus = status;
  }
  TaskStatus Result() override { return mStatus; }

  int mIndex = 0;                          // next child to run
  TaskStatus mStatus = TaskStatus::Inactive;  // last child's result

 private:
  int mResumeIndex = -1;  // set by a lower-priority abort, used by the next start
  int mPendingIndex = -1;  // a re-evaluated child whose result is handed in first
  TaskStatus mPendingStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
