#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

// Copies the current command's target, point, range and animation flag into
// the tree's variables of the same names. Failure without a current command.
class SyncCommanToShareVariable : public eng::bt::Action {
 public:
  eng::bt::Shared<ActorCommandPtr> currentCommand;
  eng::bt::Shared<eng::Handle<eng::GameObject>> aimTarget;
  eng::bt::Shared<eng::Vector2> aimPosV2;
  eng::bt::Shared<float> localRangeVariable;
  eng::bt::Shared<bool> isPlayUseInteractiveItemAnimation;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
