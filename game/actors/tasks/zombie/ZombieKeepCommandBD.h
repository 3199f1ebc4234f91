#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/TaskRef.h"

class ZombieBrainBD;

// Ends a pass of a long command (a chase) by putting it back on the brain's
// stack, so the next pass pops it again; nothing when newer commands came in
// meanwhile. Success.
class ZombieKeepCommandBD final : public eng::bt::Action {
 public:
  eng::bt::TaskRef<ZombieBrainBD> brain;

  eng::bt::TaskStatus OnUpdate() override;
};
