#pragma once

#include <cstdint>
#include <string>

// One room of a hand-made floor plan.
class MetaBuildingTemplateRoomInfo {
 public:
  std::string key;  // style id + "_" + room width
  int32_t tileX = 0;  // the room's first tile
  int32_t tileY = 0;  // floor
  // Derived from key at load.
  std::string styleID;
  int32_t size = 0;
};
