#pragma once

#include "game/data/config/MetaEachMapInfo.h"

#include <vector>

// A pool of world-area templates (root object of "BornMapPool" and of
// "NormapMapPool"). Template number g serves area number g (0 to 5).
class MetaEachMapPoolInfo {
 public:
  std::vector<MetaEachMapInfo> allMapInfoList;
};
