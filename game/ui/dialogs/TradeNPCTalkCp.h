#pragma once

#include <string>

class TradeDialogDTO;

// Values both offers, picks the NPC's comment on the deal and enables the
// trade button only for a deal at least fair to the NPC.
class TradeNPCTalkCp {
 public:
  explicit TradeNPCTalkCp(TradeDialogDTO& dto) : mDTO(dto) {}

  // The NPC's head, the values, then the line.
  void Refresh();

  // The language key of the NPC's line for these values (see the .cpp).
  static std::string TalkKey(const std::string& npcID, int npcValue, int playerValue);

  int mNpcTradeValue = 0;
  int mPlayerTradeValue = 0;
  bool isCanMakeDeal = false;

 private:
  void RefreshNPCIcon();
  void CalculateTradeValue();
  void DoRefreshNpcTalkMsg();

  TradeDialogDTO& mDTO;
};
