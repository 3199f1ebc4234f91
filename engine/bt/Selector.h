#pragma once

#include "engine/bt/Composite.h"

namespace eng::bt {

// Runs children in order until one succeeds; returns the last child's result.
class Selector final : public Composite {
 protected:
  bool CanExecute() const override { return mIndex < childCount() && mStatus != TaskStatus::Success; }
};

}  // namespace eng::bt
