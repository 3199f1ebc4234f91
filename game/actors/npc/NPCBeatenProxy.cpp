/*
 * Broadcasts ON_NPC_DEAD before handing over to the zombie death handling in ZombieBeatenProxy.
 */
#include "game/actors/npc/NPCBeatenProxy.h"

#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void NPCBeatenProxy::OnActorDead() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::ON_NPC_DEAD);
  ZombieBeatenProxy::OnActorDead();
}
