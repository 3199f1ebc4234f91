#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace older {

// Uses the target's interactive item with the tree's own object. Failure
// without a target or when it has nothing to use.
class UseInteractiveItem : public eng::bt::Action {
 public:
  eng::bt::Shared<eng::Handle<eng::GameObject>> target;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
