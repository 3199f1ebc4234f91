#pragma once

#include <cstdint>
#include <string>

// A weighted room style of a building kind.
class MetaSceneGenerateRoomStyleType {
 public:
  std::string key;  // room style id
  int32_t weight = 0;
};
