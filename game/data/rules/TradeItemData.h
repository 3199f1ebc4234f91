#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ItemVo;
class MetaItem;

// One line of an NPC trade as the trade dialog hands it to the trade rule:
// an item id, a count and, for a weapon, the durability of the very stack.
class TradeItemData {
 public:
  // Count 0, the item's default durability and the next sort index.
  static std::shared_ptr<TradeItemData> GetNewOne(const std::string& metaID);
  // The id, durability and count of a bag or stock stack; null for none.
  static std::shared_ptr<TradeItemData> CloneFromItemVo(const ItemVo* itemVo);

  // The item row, looked up on first use and kept; null (logged) without one.
  const MetaItem* meta() const;

  std::string metaID;
  int num = 0;
  int32_t durability = 0;
  // From a counter that only grows for the whole process: a later line sorts later.
  int sortIndex = 0;

 private:
  static inline int SORT_INDEX = 0;

  mutable const MetaItem* mMeta = nullptr;
};
