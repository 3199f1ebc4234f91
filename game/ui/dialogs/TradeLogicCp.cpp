/*
 * Shifts single units between the lists held in the shared DTO and has the other parts redraw. A
 * tap handler takes one unit out of a list, puts it in the counterpart and refreshes only the side
 * it touched. Only the trade button sends anything out: it broadcasts both offers, reloads the DTO
 * and redraws every part. That step relies on the deal flag from the talk part's latest refresh,
 * so a change to an offer must be followed by one.
 */
#include "game/ui/dialogs/TradeLogicCp.h"

#include "game/data/config/MetaItemConfig.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/TradeListCp.h"
#include "game/ui/dialogs/TradeNPCTalkCp.h"
#include "game/ui/dialogs/TradeSmallStuffCp.h"

#include <algorithm>

void TradeLogicCp::OnHide() {
  for (TradeListCp* list : {mDTO.npcBagItemListCp, mDTO.npcInTradeItemListCp, mDTO.playerBagItemListCp,
                            mDTO.playerInTradeItemListCp}) {
    if (list != nullptr) list->RecycleAll();
  }
}

// Unlike the per-side refreshes this includes the header, whose weight text comes from the
// player's record: a tap leaves that record alone, a settled trade can change it.
void TradeLogicCp::RefreshAllCp() {
  for (TradeListCp* list : {mDTO.playerBagItemListCp, mDTO.playerInTradeItemListCp, mDTO.npcBagItemListCp,
                            mDTO.npcInTradeItemListCp}) {
    if (list != nullptr) list->Refresh();
  }
  if (mDTO.npcTalkCp != nullptr) mDTO.npcTalkCp->Refresh();
  if (mDTO.smallStuffCp != nullptr) mDTO.smallStuffCp->Refresh();
}

void TradeLogicCp::SubItemFromList(TradeDialogDTO::EntryList& list, const TradeItemData& tapped) {
  auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<TradeItemData>& entry) {
    return entry && entry->metaID == tapped.metaID && entry->durability == tapped.durability;
  });
  if (it == list.end()) return;
  // A count of 3 drops to 2 and the entry stays; a count of 1 drops to 0 and is erased, so no
  // empty entry is left to draw.
  if (--(*it)->num <= 0) list.erase(it);
}

void TradeLogicCp::AddItemToList(TradeDialogDTO::EntryList& list, const TradeItemData& tapped, int num) {
  if (MetaItemConfig::instance().IsItemCanOverlay(tapped.metaID)) {
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<TradeItemData>& entry) {
      return entry && entry->metaID == tapped.metaID;
    });
    if (it != list.end()) {
      (*it)->num += num;
      return;
    }
  }
  // The record is made from the id alone, so the durability is carried over by hand.
  // SubItemFromList compares it, and a later tap could not find the piece if it differed.
  auto entry = TradeItemData::GetNewOne(tapped.metaID);
  entry->durability = tapped.durability;
  entry->num = num;
  list.push_back(entry);
}

void TradeLogicCp::RefreshNpcSide() {
  if (mDTO.npcBagItemListCp != nullptr) mDTO.npcBagItemListCp->Refresh();
  if (mDTO.npcInTradeItemListCp != nullptr) mDTO.npcInTradeItemListCp->Refresh();
  // The tap changed an offer's value, so the deal flag and the button state must be worked out
  // again.
  if (mDTO.npcTalkCp != nullptr) mDTO.npcTalkCp->Refresh();
}

void TradeLogicCp::RefreshPlayerSide() {
  if (mDTO.playerBagItemListCp != nullptr) mDTO.playerBagItemListCp->Refresh();
  if (mDTO.playerInTradeItemListCp != nullptr) mDTO.playerInTradeItemListCp->Refresh();
  if (mDTO.npcTalkCp != nullptr) mDTO.npcTalkCp->Refresh();
}

void TradeLogicCp::OnClickNPCBagItem(const TradeItemData& tapped) {
  SubItemFromList(mDTO.npcBagItemList, tapped);
  AddItemToList(mDTO.npcInTradeItemList, tapped, 1);
  RefreshNpcSide();
}

void TradeLogicCp::OnClickNPCInTradeItem(const TradeItemData& tapped) {
  AddItemToList(mDTO.npcBagItemList, tapped, 1);
  SubItemFromList(mDTO.npcInTradeItemList, tapped);
  RefreshNpcSide();
}

void TradeLogicCp::OnClickPlayerBagItem(const TradeItemData& tapped) {
  SubItemFromList(mDTO.playerBagItemList, tapped);
  AddItemToList(mDTO.playerInTradeItemList, tapped, 1);
  RefreshPlayerSide();
}

void TradeLogicCp::OnClickPlayerInTradeItem(const TradeItemData& tapped) {
  SubItemFromList(mDTO.playerInTradeItemList, tapped);
  AddItemToList(mDTO.playerBagItemList, tapped, 1);
  RefreshPlayerSide();
}

void TradeLogicCp::OnClickTradeBtn() {
  if (!mDTO.npcVo) return;
  // The button is disabled for an unfair deal; a stray call must not settle one either.
  if (mDTO.npcTalkCp != nullptr && !mDTO.npcTalkCp->isCanMakeDeal) return;
  // Copies: the rule reads the lists while the refresh below replaces them.
  const TradeDialogDTO::EntryList npcOffer = mDTO.npcInTradeItemList;
  const TradeDialogDTO::EntryList playerOffer = mDTO.playerInTradeItemList;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CONFIRM_TRADE_WITH_NPC, mDTO.npcVo, npcOffer, playerOffer);
  // Has to come after the broadcast: reloading first would show the stock and bag as they were
  // before the trade.
  mDTO.Refresh(mDTO.npcVo);
  RefreshAllCp();
}
