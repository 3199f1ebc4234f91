#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"

namespace older {

// Logs its parameter; Success. A task for trying trees out.
class TestLocAction : public eng::bt::Action {
 public:
  eng::bt::Shared<int> param;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
