#pragma once

#include <cstdint>
#include <string>

// An item an NPC likes to be given.
class MetaFavoriteItemInfo {
 public:
  std::string metaID;  // item id
  int32_t extraAddNum = 0;  // extra relationship points for giving it
};
