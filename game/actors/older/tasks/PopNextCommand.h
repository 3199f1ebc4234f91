#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

// Pops the top of the command stack into the current command, or puts the
// idle command there when the stack is empty. Success.
class PopNextCommand : public eng::bt::Action {
 public:
  eng::bt::Shared<ActorCommandStack> commandStack;
  eng::bt::Shared<ActorCommandPtr> currentCommand;
  ActorCommandPtr idelCommand;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
