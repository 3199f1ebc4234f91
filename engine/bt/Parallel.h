#pragma once

#include "engine/bt/Composite.h"

#include <vector>

namespace eng::bt {

// Runs every child each tick: fails as soon as one fails (the others are
// aborted), succeeds when all have succeeded, runs otherwise. Conditional
// aborts are not re-evaluated below a parallel.
class Parallel final : public Composite {
 protected:
  friend class TreeRunner;
  bool CanExecute() const override { return false; }

 private:
  std::vector<signed char> mChildState;  // per child: 0 not run yet, 1 running, 2 finished
};

}  // namespace eng::bt
