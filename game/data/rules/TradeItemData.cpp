/*
 * Builds trade lines from an item id or from a stack and finds their item row on demand; both
 * factories draw from one sort counter.
 */
#include "game/data/rules/TradeItemData.h"

#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/ItemVo.h"

std::shared_ptr<TradeItemData> TradeItemData::GetNewOne(const std::string& metaID) {
  auto data = std::make_shared<TradeItemData>();
  data->metaID = metaID;
  data->sortIndex = SORT_INDEX++;
  // Needs metaID set first, as meta() looks the row up by it.
  if (const MetaItem* row = data->meta()) data->durability = row->durability;
  return data;
}

std::shared_ptr<TradeItemData> TradeItemData::CloneFromItemVo(const ItemVo* itemVo) {
  if (itemVo == nullptr) return nullptr;
  auto data = std::make_shared<TradeItemData>();
  data->metaID = itemVo->metaID;
  data->durability = itemVo->durability;
  data->num = itemVo->num;
  data->sortIndex = SORT_INDEX++;
  return data;
}

const MetaItem* TradeItemData::meta() const {
  // Only a found row is kept, so changing metaID afterwards does not change the row.
  if (mMeta == nullptr) mMeta = MetaItemConfig::instance().GetMetaItemByID(metaID);
  return mMeta;
}
