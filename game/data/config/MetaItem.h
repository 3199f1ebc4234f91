#pragma once

#include "game/data/config/MetaCombineInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// One effect of an item: the first three act when a food is used, the
// others while an equipment item is worn.
class MetaItemEffect {
 public:
  enum class ITEM_EFFECT_TYPE : int32_t {
    NONE = -1,
    ADD_BLOOD = 1,
    ADD_HUNGRY = 2,
    ADD_ENERGY = 3,
    ADD_MAX_BLOOD = 4,
    ADD_MAX_HUNGRY = 5,
    ADD_MAX_ENERGY = 6,
    ADD_MAX_WEIGHT = 7,
  };

  ITEM_EFFECT_TYPE type = ITEM_EFFECT_TYPE::NONE;
  float value = 0.0f;
};

// One row of the item table. A column left out of the JSON row keeps the
// default below (0, "", empty list; `type` 0 is no known type).
class MetaItem {
 public:
  enum class ITEM_TYPE : int32_t {
    MATERIAL = 1,
    EQUIPMENT = 2,
    THROWABLE = 3,
    WEAPON = 4,
    FOOD = 5,
  };

  // The slot an item goes into.
  enum class ITEM_WEAR_TYPE : int32_t {
    NONE = -1,
    EQUIPMENT_HAT = 1,
    EQUIPMENT_SHIRT = 2,
    EQUIPMENT_BAG = 3,
    WEAPON = 4,
    USEABLE = 5,
  };

  std::string ID;
  ITEM_TYPE type{};
  ITEM_WEAR_TYPE wearType = ITEM_WEAR_TYPE::NONE;
  int32_t weight = 0;  // per unit
  int32_t stack = 0;   // most units shown in one list cell
  int32_t durability = 0;  // of a new stack
  std::vector<MetaItemEffect> effect;
  int32_t energyCost = 0;  // crafting costs
  int32_t hungryCost = 0;
  int32_t timeCost = 0;  // game seconds
  std::vector<MetaCombineInfo> itemCost;
  int32_t gainNum = 0;
  std::string workShopType;  // "Tool", "Bed", "Food", "Garden"
  int32_t workShopSubType = 0;
  int32_t workShopLevel = 0;
  int32_t isUnlockByDiamond = 0;  // 1: locked until the account unlocks the id
  std::vector<MetaCombineInfo> boxItemInfo;  // what the tool puts into the bag of a new run
  int32_t sortOrder = 0;
  int32_t tradeValue = 0;  // per unit
  int32_t outBuyType = 0;  // 1 coins, otherwise diamonds
  int32_t outBuyPrice = 0;
  int32_t isShowInPrepare = 0;
  int32_t unlockPrice = 0;

  bool isUseable() const { return type == ITEM_TYPE::FOOD; }
  bool isHaveDurability() const { return type == ITEM_TYPE::WEAPON; }
};
