#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/TaskRef.h"

#include <memory>

class ZombieBrainBD;
class ZombieCommandArgBD;
class ZombieObjectHolder;

// Moves the next command from the brain's stack into the holder; the task's
// own idle command when the stack yields none.
class ZombiePopNextCommandBD final : public eng::bt::Action {
 public:
  eng::bt::TaskRef<ZombieBrainBD> brain;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mObjectHolder = nullptr;
  std::shared_ptr<ZombieCommandArgBD> idelCommandArg;
};
