/*
 * Takes commands from the back of the stack, one per update.
 */
#include "game/actors/older/tasks/PopNextCommand.h"

namespace older {

void PopNextCommand::OnStart() {
  // Made once per start, so updates that find the stack empty share this object.
  idelCommand = std::make_shared<ActorCommand>();
  idelCommand->type = ActorCommand::TYPE::IDEL;
}

eng::bt::TaskStatus PopNextCommand::OnUpdate() {
  ActorCommandStack* stack = commandStack.Get();
  if (stack != nullptr && !stack->empty()) {
    // The pointer is copied before pop_back destroys the stack's own.
    ActorCommandPtr top = stack->back();
    stack->pop_back();
    currentCommand.SetValue(std::move(top));
  } else {
    currentCommand.SetValue(idelCommand);
  }
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
