#pragma once

#include <cstdint>
#include <string>

// One room piece that fills floor space: an object template of a style and a width.
class MetaSubRoomInfo {
 public:
  std::string prefabID;  // object template name (MetaPrefabPath)
  int32_t roomSize = 0;  // width in room tiles
  std::string roomStyle;
  int32_t weight = 0;
};
