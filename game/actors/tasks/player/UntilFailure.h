#pragma once

#include "engine/bt/Decorator.h"

// Runs its child again each time it succeeds; hands up the first failure.
// The child must return Running at some point of each run.
class UntilFailure : public eng::bt::Decorator {
 public:
  bool CanExecuteChild() const override { return executionStatus() != eng::bt::TaskStatus::Failure; }
};
