#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

// Success when the current command is of runType.
class IsRunCommand : public eng::bt::Conditional {
 public:
  eng::bt::Shared<ActorCommandPtr> currentCommand;
  ActorCommand::TYPE runType = ActorCommand::TYPE::NONE;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
