#pragma once

#include "game/data/config/MetaCombineInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// The price of raising a workshop to a level: raising it from level n uses
// the row of level n + 1.
class MetaWorkShopLevelInfo {
 public:
  std::string type;  // one of the MetaWorkshopConfig::WORKSHOP_TYPE_ values
  int32_t level = 0;  // the level reached
  std::vector<MetaCombineInfo> itemCost;  // materials consumed
  int32_t timeCost = 0;  // game seconds
  int32_t energyCost = 0;
};
