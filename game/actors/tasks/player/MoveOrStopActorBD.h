#pragma once

#include "engine/bt/Action.h"

class ActorBTObjectHolderBasic;

// Switches the actor's walking on or off (off also stops the body).
class MoveOrStopActorBD : public eng::bt::Action {
 public:
  bool isMove = false;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
};
