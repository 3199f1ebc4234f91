#pragma once

#include "engine/bt/Action.h"

namespace older {

// Takes the horizontal speed off the tree object's body. Success.
class StopMoveActor : public eng::bt::Action {
 public:
  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
