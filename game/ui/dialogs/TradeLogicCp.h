#pragma once

#include "game/ui/dialogs/TradeDialogDTO.h"

class TradeItemData;

// Moves units between the stock and offer lists on taps, refreshes the
// parts, and settles a confirmed trade through the NPC rule.
class TradeLogicCp {
 public:
  explicit TradeLogicCp(TradeDialogDTO& dto) : mDTO(dto) {}

  void OnShow() { RefreshAllCp(); }
  void OnHide();
  // Player bag, player offer, NPC stock, NPC offer, then the talk and header parts.
  void RefreshAllCp();

  // One unit of the tapped cell's item, by the list it was tapped in.
  void OnClickNPCBagItem(const TradeItemData& tapped);
  void OnClickNPCInTradeItem(const TradeItemData& tapped);
  void OnClickPlayerBagItem(const TradeItemData& tapped);
  void OnClickPlayerInTradeItem(const TradeItemData& tapped);

  // Sends the trade to the NPC rule, then shows the new state with empty offers.
  void OnClickTradeBtn();

  // The first entry with the tapped item id and durability loses one; at 0 it leaves.
  static void SubItemFromList(TradeDialogDTO::EntryList& list, const TradeItemData& tapped);
  // Stackable items join the first entry of their id; others (or none yet)
  // become a new entry of count num with the tapped durability.
  static void AddItemToList(TradeDialogDTO::EntryList& list, const TradeItemData& tapped, int num);

 private:
  void RefreshNpcSide();
  void RefreshPlayerSide();

  TradeDialogDTO& mDTO;
};
