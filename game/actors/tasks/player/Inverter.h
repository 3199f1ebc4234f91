#pragma once

#include "engine/bt/Decorator.h"

// Runs its child once and hands up Success for Failure and Failure for
// Success; Running and Inactive pass through. Not re-evaluated by
// conditional aborts: use it for one-off tests.
class Inverter : public eng::bt::Decorator {
 public:
  eng::bt::TaskStatus Decorate(eng::bt::TaskStatus status) override {
    if (status == eng::bt::TaskStatus::Success) return eng::bt::TaskStatus::Failure;
    if (status == eng::bt::TaskStatus::Failure) return eng::bt::TaskStatus::Success;
    return status;
  }
};
