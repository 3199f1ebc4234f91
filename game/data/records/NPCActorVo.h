#pragma once

#include "game/data/records/ActorVo.h"

#include <memory>
#include <string>
#include <vector>

class ItemVo;

// A human NPC: its kind, hostility, the relationship earned by trading and
// its current trade stock.
class NPCActorVo : public ActorVo {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;

  static constexpr const char* KEY_NPC_META_ID = "npc_a";
  static constexpr const char* KEY_IS_ATTACK_PLAYER = "npc_b";
  static constexpr const char* KEY_RELATIONSHIP = "npc_c";
  static constexpr const char* KEY_TRADE_ITEM_LIST = "npc_d";

  // A fresh stock from the NPC table's trade rows of npcMetaID, in table
  // order; empty when the NPC has no row.
  void InitNpcTradeList();
  // Lowers the first stack of metaID by num (signed); a stack at 0 or below
  // goes. Nothing when the NPC has no such stack. No event.
  void SubItemVo(const std::string& metaID, int num);

  void SubToJsonObject(Json& json) const override;
  // A record saved without "npc_b" is hostile.
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  std::string npcMetaID;
  bool isAttackPlayer = false;
  int relationship = 0;
  std::vector<ItemPtr> tradeItemList;
};
