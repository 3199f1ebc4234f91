/*
 * Triggers the interaction of the object named by the current command, passing this actor as the
 * user.
 */
#include "game/actors/tasks/player/SearchItemBD.h"

#include "game/actors/IInteractiveable.h"
#include "game/actors/player/PlayerCommandArgBD.h"

using eng::bt::TaskStatus;

void SearchItemBD::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus SearchItemBD::OnUpdate() {
  auto command = mHolder.command();
  IInteractiveable* item = command ? command->GetSearchItem() : nullptr;
  if (item == nullptr) return TaskStatus::Failure;
  item->Interactive(&gameObject());
  // Success means the interaction was started; its outcome is not looked at.
  return TaskStatus::Success;
}
