#pragma once

#include "engine/bt/Action.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
}
class ActorBTObjectHolderBasic;

// Switches the holder's speed walking on or off. The walk and idle clips
// are started only when the walking state changes, so a branch that asks
// every frame keeps its stride. Success.
class ZombieMoveBD final : public eng::bt::Action {
 public:
  bool isMove = true;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

  // Stops the walk of holder (velocity x to 0, the idle clip when it walked).
  static void Stop(ActorBTObjectHolderBasic& holder);

 private:
  ActorBTObjectHolderBasic* mObjectHolder = nullptr;
};
