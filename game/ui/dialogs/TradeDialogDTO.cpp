/*
 * Keeps the working lists of one trade, apart from the bag and stock they are built from. Refresh
 * starts a trade anew from the records, and the two lookups turn a list kind into its entries or
 * into the part that shows them.
 */
#include "game/ui/dialogs/TradeDialogDTO.h"

#include "game/data/config/MetaNpcConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/TradeItemData.h"

void TradeDialogDTO::Refresh(const std::shared_ptr<NPCActorVo>& vo) {
  // With a null vo the NPC's row and lists end up empty, while the player's bag is still filled
  // in.
  npcVo = vo;
  npcMeta = vo ? MetaNpcConfig::instance().GetNpcInfo(vo->npcMetaID) : nullptr;
  // The lists are appended to below, so without clearing a second Refresh would show each item
  // twice.
  npcBagItemList.clear();
  npcInTradeItemList.clear();
  playerBagItemList.clear();
  playerInTradeItemList.clear();
  if (const PlayerVo* player = VoManger::instance().playerVo.get()) {
    for (const auto& item : player->bagList) {
      // A record that yields no entry is skipped, so no null gets into the list here.
      if (auto entry = TradeItemData::CloneFromItemVo(item.get())) playerBagItemList.push_back(entry);
    }
  }
  if (vo) {
    for (const auto& item : vo->tradeItemList) {
      if (auto entry = TradeItemData::CloneFromItemVo(item.get())) npcBagItemList.push_back(entry);
    }
  }
}

// Returns a reference, so a caller that adds or removes entries changes the shared list itself.
TradeDialogDTO::EntryList& TradeDialogDTO::GetTradeDataListByType(TradeNPCDialogConfig::TYPE kind) {
  switch (kind) {
    case TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM:
      return npcBagItemList;
    case TradeNPCDialogConfig::TYPE::NPC_IN_TRADE_ITEM:
      return npcInTradeItemList;
    case TradeNPCDialogConfig::TYPE::PLAYER_BAG_ITEM:
      return playerBagItemList;
    // The last kind leaves the switch for the final return, so a list is returned on every path.
    // Without a default, a compiler that checks enum switches can point out a kind added later.
    case TradeNPCDialogConfig::TYPE::PLAYER_IN_TRADE_ITEM:
      break;
  }
  return playerInTradeItemList;
}

// The part pointers start as null, so the result is null until the dialog has set them.
TradeListCp* TradeDialogDTO::GetListCpByType(TradeNPCDialogConfig::TYPE kind) const {
  switch (kind) {
    case TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM:
      return npcBagItemListCp;
    case TradeNPCDialogConfig::TYPE::NPC_IN_TRADE_ITEM:
      return npcInTradeItemListCp;
    case TradeNPCDialogConfig::TYPE::PLAYER_BAG_ITEM:
      return playerBagItemListCp;
    case TradeNPCDialogConfig::TYPE::PLAYER_IN_TRADE_ITEM:
      break;
  }
  return playerInTradeItemListCp;
}
