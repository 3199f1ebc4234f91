#pragma once

#include "game/data/config/MetaEachBuildingTiledInfo.h"

#include <vector>

// One 10 x 10 world-area template.
class MetaEachMapInfo {
 public:
  std::vector<MetaEachBuildingTiledInfo> allTileInfoList;
};
