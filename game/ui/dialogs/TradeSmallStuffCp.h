#pragma once

#include <string>

class TradeDialogDTO;

// The header texts: whose stock, how the NPC feels about the player, the bag's weight.
class TradeSmallStuffCp {
 public:
  explicit TradeSmallStuffCp(TradeDialogDTO& dto) : mDTO(dto) {}

  void Refresh();

  // "Dialog_TradeNPC_04" up to the low relationship, "_05" up to the middle one, else "_06".
  static std::string RelationshipKey(int relationship);

 private:
  TradeDialogDTO& mDTO;
};
