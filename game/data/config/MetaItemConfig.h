#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaShopItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The item table and the shop rows (asset "ItemConfig"). Filled once at
// start-up; the rows keep their addresses for the whole process, so callers
// may hold the pointers the lookups return.
class MetaItemConfig : public MetaConfigTable<MetaItemConfig> {
 public:
  // Fills the table from the JSON root {"itemList": [...], "shopList": [...]}.
  // Throws ConfigLoadError on bad JSON, a member of the wrong type or a
  // duplicate ID, and then stays empty. A table already filled ignores a
  // second call (logged): rows already handed out must stay valid.
  void Initialize(std::string_view jsonText);

  // Null, logged as an error, for an id without a row.
  const MetaItem* GetMetaItemByID(std::string_view id) const;
  const MetaShopItem* GetMetaShopItemByID(std::string_view id) const;
  // Every item in file order.
  const std::vector<MetaItem>& GetMetaItemList() const { return itemList; }

  // Materials, throwables and food merge into one stack; equipment and
  // weapons never do. False (logged) for an id without a row.
  bool IsItemCanOverlay(std::string_view metaID) const;
  static bool IsItemCanOverlay(const MetaItem& meta);

  // The login reply's shop entry for row id: its currency, display text and
  // price replace the row's own in place. Returns the row; null (logged by the
  // lookup) for an id without a row, which changes nothing.
  const MetaShopItem* OverwriteShopItemByServer(std::string_view id, int32_t buyType, std::string priceString,
                                                int32_t diamondCostNum);

  // The JSON root's members. Never resized after Initialize.
  std::vector<MetaItem> itemList;
  std::vector<MetaShopItem> shopList;

 private:
  friend class MetaConfigTable<MetaItemConfig>;
  MetaItemConfig() = default;

  // Indexes into itemList / shopList.
  std::map<std::string, std::size_t, std::less<>> mItemDic;
  std::map<std::string, std::size_t, std::less<>> mShopDic;
};
