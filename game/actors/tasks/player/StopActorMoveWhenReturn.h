#pragma once

#include "engine/bt/Decorator.h"

class ActorBTObjectHolderBasic;

// Runs its child once and switches the actor's walking off when the child's
// result is handed up (also when the child is aborted).
class StopActorMoveWhenReturn : public eng::bt::Decorator {
 public:
  eng::bt::TaskStatus executionStatus = eng::bt::TaskStatus::Inactive;

  void OnAwake() override;
  void OnChildExecuted(eng::bt::TaskStatus status) override { executionStatus = status; }
  eng::bt::TaskStatus Decorate(eng::bt::TaskStatus status) override;
  void OnEnd() override { executionStatus = eng::bt::TaskStatus::Inactive; }

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
};
