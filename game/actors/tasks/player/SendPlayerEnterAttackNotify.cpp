/*
 * Broadcasts the current attack target to whoever listens for the start of an attack command, then
 * lets the tree go on.
 */
#include "game/actors/tasks/player/SendPlayerEnterAttackNotify.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

using eng::bt::TaskStatus;

void SendPlayerEnterAttackNotify::OnAwake() {
  mHolder.Find(gameObject());
}

TaskStatus SendPlayerEnterAttackNotify::OnUpdate() {
  auto command = mHolder.command();
  // The broadcast is sent even without a command or target, so listeners must accept a null
  // object.
  eng::GameObject* target = command ? command->currentAttackTarget.get() : nullptr;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, target);
  return TaskStatus::Success;
}
