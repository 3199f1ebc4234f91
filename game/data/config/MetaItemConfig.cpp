/*
 * Loads the item rows and the shop rows from one JSON root and serves them by ID. Initialize
 * builds two vectors and, for each, a map from ID to position; the lookups go through these maps
 * and return pointers into the vectors. The tables are otherwise read-only after loading, but
 * OverwriteShopItemByServer replaces the price columns of a shop row in place. IsItemCanOverlay
 * answers from the item's type alone.
 */
#include "game/data/config/MetaItemConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "ItemConfig";

void ReadEffect(const MetaJson& reader, const MetaJson::Json& row, MetaItemEffect& out) {
  reader.Field(row, "type", out.type);
  reader.Field(row, "value", out.value);
}

void ReadItem(const MetaJson& reader, const MetaJson::Json& row, MetaItem& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "type", out.type);
  reader.Field(row, "wearType", out.wearType);
  reader.Field(row, "weight", out.weight);
  reader.Field(row, "stack", out.stack);
  reader.Field(row, "durability", out.durability);
  reader.List(row, "effect", out.effect, ReadEffect);
  reader.Field(row, "energyCost", out.energyCost);
  reader.Field(row, "hungryCost", out.hungryCost);
  reader.Field(row, "timeCost", out.timeCost);
  reader.List(row, "itemCost", out.itemCost, MetaCombineInfo::Read);
  reader.Field(row, "gainNum", out.gainNum);
  reader.Field(row, "workShopType", out.workShopType);
  reader.Field(row, "workShopSubType", out.workShopSubType);
  reader.Field(row, "workShopLevel", out.workShopLevel);
  reader.Field(row, "isUnlockByDiamond", out.isUnlockByDiamond);
  reader.List(row, "boxItemInfo", out.boxItemInfo, MetaCombineInfo::Read);
  reader.Field(row, "sortOrder", out.sortOrder);
  reader.Field(row, "tradeValue", out.tradeValue);
  reader.Field(row, "outBuyType", out.outBuyType);
  reader.Field(row, "outBuyPrice", out.outBuyPrice);
  reader.Field(row, "isShowInPrepare", out.isShowInPrepare);
  reader.Field(row, "unlockPrice", out.unlockPrice);
}

// The gain list uses the same id-and-count reader as an item's costs and box contents, so these
// lists share one row format.
void ReadShopItem(const MetaJson& reader, const MetaJson::Json& row, MetaShopItem& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "buyType", out.buyType);
  reader.Field(row, "diamondCostNum", out.diamondCostNum);
  reader.Field(row, "unlockType", out.unlockType);
  reader.Field(row, "unlockMetaID", out.unlockMetaID);
  reader.List(row, "gainItemList", out.gainItemList, MetaCombineInfo::Read);
  reader.Field(row, "maxBuyNum", out.maxBuyNum);
  reader.Field(row, "priceString", out.priceString);
}

}  // namespace

void MetaItemConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaItem> items;
    std::vector<MetaShopItem> shops;
    reader.RootList(root, "itemList", items, ReadItem);
    reader.RootList(root, "shopList", shops, ReadShopItem);

    // Items and shop rows have separate maps, so one ID may appear in both lists; a repeat within
    // one list is refused before any member changes.
    std::map<std::string, std::size_t, std::less<>> itemDic;
    std::map<std::string, std::size_t, std::less<>> shopDic;
    for (std::size_t i = 0; i < items.size(); ++i) reader.AddUnique(itemDic, items[i].ID, i);
    for (std::size_t i = 0; i < shops.size(); ++i) reader.AddUnique(shopDic, shops[i].ID, i);

    eng::Log::Info("obj.shopList:" + root.at("shopList").dump());

    // The maps hold positions, so the vectors must keep their order and size from here on.
    itemList = std::move(items);
    shopList = std::move(shops);
    mItemDic = std::move(itemDic);
    mShopDic = std::move(shopDic);
  });
}

// The pointer stays valid until the table is reset, as the vector is not resized after loading.
const MetaItem* MetaItemConfig::GetMetaItemByID(std::string_view id) const {
  if (auto it = mItemDic.find(id); it != mItemDic.end()) return &itemList[it->second];
  eng::Log::Error("Can't get item meta with ID : " + std::string(id));
  return nullptr;
}

const MetaShopItem* MetaItemConfig::GetMetaShopItemByID(std::string_view id) const {
  if (auto it = mShopDic.find(id); it != mShopDic.end()) return &shopList[it->second];
  eng::Log::Error("Can't get shop item meta with ID : " + std::string(id));
  return nullptr;
}

bool MetaItemConfig::IsItemCanOverlay(std::string_view metaID) const {
  // Looked up without the lookup's own error line: this miss has its own text.
  auto it = mItemDic.find(metaID);
  if (it == mItemDic.end()) {
    eng::Log::Error("try to check meta is can overlay ,but meta is null, ID is : " + std::string(metaID));
    return false;
  }
  return IsItemCanOverlay(itemList[it->second]);
}

// Materials, throwables and foods can share a stack. Equipment, weapons and a row whose type is
// not a known one, such as the default 0, fall to false.
bool MetaItemConfig::IsItemCanOverlay(const MetaItem& meta) {
  switch (meta.type) {
    case MetaItem::ITEM_TYPE::MATERIAL:
    case MetaItem::ITEM_TYPE::THROWABLE:
    case MetaItem::ITEM_TYPE::FOOD:
      return true;
    default:
      return false;
  }
}

// Changes the loaded row itself, so pointers to it handed out earlier see the new price too. The
// change lasts until the table is reset. An unknown id changes nothing and gives null.
const MetaShopItem* MetaItemConfig::OverwriteShopItemByServer(std::string_view id, int32_t buyType,
                                                              std::string priceString, int32_t diamondCostNum) {
  // This call also logs the miss. As it yields a const row, the position is looked up again below
  // for a writable one; that second find cannot miss, because the first has just found the same
  // id.
  if (!GetMetaShopItemByID(id)) return nullptr;
  MetaShopItem& row = shopList[mShopDic.find(id)->second];
  // The ID is left alone, which keeps the row's entry in mShopDic correct; what the purchase gives
  // and its limits also stay as loaded.
  row.buyType = buyType;
  row.priceString = std::move(priceString);
  row.diamondCostNum = diamondCostNum;
  return &row;
}
