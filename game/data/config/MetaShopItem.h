#pragma once

#include "game/data/config/MetaCombineInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// One shop row. buyType, diamondCostNum and priceString are overwritten by
// the login reply (MetaItemConfig::OverwriteShopItemByServer); nothing else
// of a row ever changes after load.
class MetaShopItem {
 public:
  static constexpr int32_t BUY_TYPE_DIAMOND = 2;
  static constexpr int32_t BUY_TYPE_COINS = 3;
  static constexpr int32_t UNLOCK_TYPE_ACTOR = 1;
  static constexpr int32_t UNLOCK_TYPE_ITEM = 2;

  std::string ID;
  int32_t buyType = 0;         // BUY_TYPE_DIAMOND or BUY_TYPE_COINS
  int32_t diamondCostNum = 0;  // price in the buyType currency
  int32_t unlockType = 0;      // UNLOCK_TYPE_ITEM or UNLOCK_TYPE_ACTOR
  std::string unlockMetaID;    // an item id, or the hero index as decimal text
  std::vector<MetaCombineInfo> gainItemList;
  int32_t maxBuyNum = 0;  // per run
  std::string priceString;
};
