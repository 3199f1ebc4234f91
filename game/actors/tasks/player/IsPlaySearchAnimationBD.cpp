/*
 * Asks the object being searched, through its interface, whether using it needs an animation.
 */
#include "game/actors/tasks/player/IsPlaySearchAnimationBD.h"

#include "game/actors/IInteractiveable.h"
#include "game/actors/player/PlayerCommandArgBD.h"

using eng::bt::TaskStatus;

void IsPlaySearchAnimationBD::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus IsPlaySearchAnimationBD::OnUpdate() {
  auto command = mHolder.command();
  // A missing command and a missing item both end as null, which gives Failure like an item that
  // wants no animation.
  IInteractiveable* item = command ? command->GetSearchItem() : nullptr;
  return item != nullptr && item->IsPlayUseInteractiveItemAnimation() ? TaskStatus::Success : TaskStatus::Failure;
}
