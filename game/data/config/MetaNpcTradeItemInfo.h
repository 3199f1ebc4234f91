#pragma once

#include <cstdint>
#include <string>

// One item of the stock an NPC starts with.
class MetaNpcTradeItemInfo {
 public:
  std::string metaID;  // item id
  int32_t num = 0;  // units in stock
  int32_t relationship = 0;  // points the player needs before the NPC offers it
};
