#pragma once

#include "game/data/config/MetaBuildingTemplateRoomInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// One hand-made floor plan. Its name must not start with "R", which marks
// the fully random building sizes.
class MetaBuildingTemplate {
 public:
  std::string name;
  int32_t width = 0;  // room tiles
  int32_t height = 0;  // floors
  std::vector<MetaBuildingTemplateRoomInfo> allTileInfoList;
};
