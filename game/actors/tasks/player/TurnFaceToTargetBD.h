#pragma once

#include "engine/bt/Action.h"

class ActorBTObjectHolderBasic;

// Faces the command's target by the sign of the horizontal scale.
class TurnFaceToTargetBD : public eng::bt::Action {
 public:
  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
};
