/*
 * Enters the talk, mission, trade and lift dialogs, their cells and the NPC bar parts in the
 * component registry under fixed names. It has to run before the first lookup of one of these
 * names.
 */
#include "game/ui/dialogs/TalkDialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/ElevatorChoiceFloorDialog.h"
#include "game/ui/dialogs/GameTalkDialog.h"
#include "game/ui/dialogs/MissionHistoryCellRender.h"
#include "game/ui/dialogs/MissionHistoryDialog.h"
#include "game/ui/dialogs/MissionItemInfoDialog.h"
#include "game/ui/dialogs/MissionTradeDialog.h"
#include "game/ui/dialogs/TradeItemCellRender.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "game/ui/npcbar/PlayerActionMark.h"

void RegisterTalkDialogComponents() {
  // The strings are lookup keys, so a renamed class must keep its string unless the templates that
  // use it change too. A cell needs an entry of its own, as the one for its dialog does not cover
  // it.
  eng::ComponentRegistry::Register<GameTalkDialog>("GameTalkDialog");
  eng::ComponentRegistry::Register<ElevatorChoiceFloorDialog>("ElevatorChoiceFloorDialog");
  eng::ComponentRegistry::Register<MissionHistoryDialog>("MissionHistoryDialog");
  eng::ComponentRegistry::Register<MissionHistoryCellRender>("MissionHistoryCellRender");
  eng::ComponentRegistry::Register<MissionItemInfoDialog>("MissionItemInfoDialog");
  eng::ComponentRegistry::Register<MissionTradeDialog>("MissionTradeDialog");
  eng::ComponentRegistry::Register<TradeNPCDialog>("TradeNPCDialog");
  eng::ComponentRegistry::Register<TradeItemCellRender>("TradeItemCellRender");
  eng::ComponentRegistry::Register<NPCInteractiveBar>("NPCInteractiveBar");
  eng::ComponentRegistry::Register<PlayerActionMark>("PlayerActionMark");
}
