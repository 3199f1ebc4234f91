/*
 * Uses up one of the command's item in a single update.
 */
#include "game/actors/tasks/player/EatItemActionBD.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/data/rules/PlayerVoHanlder.h"

using eng::bt::TaskStatus;

void EatItemActionBD::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus EatItemActionBD::OnUpdate() {
  auto command = mHolder.command();
  // The result is dropped: the task succeeds whether or not an item was used.
  if (command && command->throwOrEatItemVo) (void)PlayerVoHanlder::UseItem(command->throwOrEatItemVo, 1);
  return TaskStatus::Success;
}
