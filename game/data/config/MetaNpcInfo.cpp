/*
 * Answers relationship questions about an item by scanning an NPC's trade or favourite rows from
 * the front.
 */
#include "game/data/config/MetaNpcInfo.h"

#include "engine/core/Log.h"

// A stocked item whose relationship is 0 gives the same value as a miss; the log line is what
// tells the two apart.
int32_t MetaNpcInfo::GetNeedRelationship(std::string_view metaID) const {
  for (const MetaNpcTradeItemInfo& item : tradeItemList) {
    if (item.metaID == metaID) return item.relationship;
  }
  eng::Log::Error(npcMetaID + " not sell item : " + std::string(metaID) + " but call for find relationship value");
  return 0;
}

int32_t MetaNpcInfo::GetNPCExtraRelationshipAddNum(std::string_view metaID) const {
  for (const MetaFavoriteItemInfo& item : favoriteItemList) {
    if (item.metaID == metaID) return item.extraAddNum;
  }
  return 0;
}
