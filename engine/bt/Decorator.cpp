/*
 * Stores the child's result before calling the hook, so OnChildExecuted can read
 * executionStatus().
 */
#include "engine/bt/Decorator.h"

namespace eng::bt {

void Decorator::ChildExecuted(int, TaskStatus status) {
  mExecutionStatus = status;
  OnChildExecuted(status);
}

TaskStatus Decorator::Result() { return Decorate(mExecutionStatus); }

}  // namespace eng::bt
