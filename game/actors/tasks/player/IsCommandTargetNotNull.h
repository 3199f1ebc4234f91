#pragma once

#include "engine/bt/Conditional.h"

class ActorBTObjectHolderBasic;

// Success while the actor's command still has its target.
class IsCommandTargetNotNull : public eng::bt::Conditional {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
};
