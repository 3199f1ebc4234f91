/*
 * Each click builds a new NPC record and hands it to the trade dialog.
 */
#include "game/devtools/DevOpenTradeDialogBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/data/records/NPCActorVo.h"
#include "game/devtools/DevDialogs.h"

#include <memory>

void DevOpenTradeDialogBtn::OpenTradeDialog() {
  auto npc = std::make_shared<NPCActorVo>();
  npc->npcMetaID = NPC_META_ID;
  // Gets no argument, so the id is set beforehand.
  npc->InitNpcTradeList();
  DevDialogs::Pop(DialogConfig::PREFAB_NPC_TRADE_DIALOG, npc);
}
