#pragma once

#include "engine/core/Handle.h"
#include "game/ui/dialogs/TradeNPCDialogConfig.h"

#include <memory>
#include <vector>

class MetaNpcInfo;
class NPCActorVo;
class TradeItemData;
class TradeListCp;
class TradeLogicCp;
class TradeNPCDialog;
class TradeNPCTalkCp;
class TradeSmallStuffCp;

// What every part of one trade dialog shares: the NPC, the four entry lists
// and the parts themselves (owned by the dialog, set up once).
class TradeDialogDTO {
 public:
  using EntryList = std::vector<std::shared_ptr<TradeItemData>>;

  // Takes the NPC and its row; the bag and the stock become fresh entries in
  // their own order, and both offers start empty.
  void Refresh(const std::shared_ptr<NPCActorVo>& vo);

  EntryList& GetTradeDataListByType(TradeNPCDialogConfig::TYPE kind);
  TradeListCp* GetListCpByType(TradeNPCDialogConfig::TYPE kind) const;

  std::shared_ptr<NPCActorVo> npcVo;
  const MetaNpcInfo* npcMeta = nullptr;  // null for an NPC without a row
  eng::Handle<TradeNPCDialog> dialog;

  EntryList npcBagItemList;
  EntryList npcInTradeItemList;
  EntryList playerBagItemList;
  EntryList playerInTradeItemList;

  TradeListCp* npcBagItemListCp = nullptr;
  TradeListCp* npcInTradeItemListCp = nullptr;
  TradeListCp* playerBagItemListCp = nullptr;
  TradeListCp* playerInTradeItemListCp = nullptr;
  TradeNPCTalkCp* npcTalkCp = nullptr;
  TradeSmallStuffCp* smallStuffCp = nullptr;
  TradeLogicCp* logicCp = nullptr;
};
