#pragma once

// The four item lists of the NPC trade dialog.
class TradeNPCDialogConfig {
 public:
  enum class TYPE {
    NPC_BAG_ITEM = 0,          // the NPC's stock
    NPC_IN_TRADE_ITEM = 1,     // what the NPC gives
    PLAYER_BAG_ITEM = 2,       // the player's bag
    PLAYER_IN_TRADE_ITEM = 3,  // what the player gives
  };

  TradeNPCDialogConfig() = delete;
};
