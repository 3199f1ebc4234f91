/*
 * Broadcasts the object of the current search command to whoever listens for the start of a
 * search, then lets the tree go on.
 */
#include "game/actors/tasks/player/SendPlayerEnterSearchNotify.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

using eng::bt::TaskStatus;

void SendPlayerEnterSearchNotify::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus SendPlayerEnterSearchNotify::OnUpdate() {
  auto command = mHolder.command();
  // The object may be gone or the command missing; the broadcast still goes out, so listeners must
  // accept null.
  eng::GameObject* target = command ? command->searchItemGo.get() : nullptr;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_ENTER_SEARCH_COMMAND, target);
  return TaskStatus::Success;
}
