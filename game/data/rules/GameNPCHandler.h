#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <memory>
#include <vector>

class NPCActorVo;
class TradeItemData;

// Rules of the human NPCs of a building: kills (the NPC-killer buff from the
// second one), a confirmed attack (the NPC turns hostile) and a confirmed
// trade (items change hands, the overpay becomes relationship). Made once at
// boot; its listeners are added again after every scene change.
class GameNPCHandler : public QFMediatorBasic {
 public:
  using TradeLineList = std::vector<std::shared_ptr<TradeItemData>>;

  GameNPCHandler() = default;

  void RegisterEvent() override;

  // "m76": one more NPC killed in this run.
  void OnNpcDead();
  // "m77": the NPC attacks the player from now on; "m78" goes out at once.
  void OnReceiveConfirmAttackNPC(const std::shared_ptr<NPCActorVo>& vo);
  // "m79": settles a trade the dialog allowed. Neither checks the values nor saves.
  void OnConfirmTradeWithNPC(const std::shared_ptr<NPCActorVo>& npcVo, const TradeLineList& npcDataList,
                             const TradeLineList& playerDataList);

  // What the trade dialog and this rule count a side as worth. NPC side:
  // tradeValue × count per line. Player side: a weapon line is worth
  // ceil(durability ÷ the row's durability × tradeValue) whatever its count;
  // other lines tradeValue × count. A line without a usable item row counts 0
  // (logged).
  static int GetNpcTradeValue(const TradeLineList& lines);
  static int GetPlayerTradeValue(const TradeLineList& lines);
  static int GetPlayerLineTradeValue(const TradeItemData& line);
};
