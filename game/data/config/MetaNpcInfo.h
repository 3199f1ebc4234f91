#pragma once

#include "game/data/config/MetaFavoriteItemInfo.h"
#include "game/data/config/MetaNpcTradeItemInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One human NPC kind.
class MetaNpcInfo {
 public:
  std::string npcMetaID;  // "NPC01" ...; also the NPC's object template name
  std::vector<MetaNpcTradeItemInfo> tradeItemList;
  std::vector<MetaFavoriteItemInfo> favoriteItemList;
  std::string dialogueID;  // empty: no talk
  std::string missionItemID;  // empty: asks for nothing

  // The relationship of the first stock row of that item. An item the NPC
  // does not stock logs and gives 0, so it would be offered at any relationship.
  int32_t GetNeedRelationship(std::string_view metaID) const;
  // extraAddNum of the first favourite row of that item; 0 (no log) otherwise.
  int32_t GetNPCExtraRelationshipAddNum(std::string_view metaID) const;
};
