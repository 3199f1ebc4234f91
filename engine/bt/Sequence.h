#pragma once

#include "engine/bt/Composite.h"

namespace eng::bt {

// Runs children in order until one fails; returns the last child's result.
class Sequence final : public Composite {
 protected:
  bool CanExecute() const override { return mIndex < childCount() && mStatus != TaskStatus::Failure; }
};

}  // namespace eng::bt
