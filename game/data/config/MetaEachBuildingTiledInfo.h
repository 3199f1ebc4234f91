#pragma once

#include <cstdint>
#include <string>

// One entry of a 10 x 10 world-area template: a building type id, or one of
// the special keys below, at a tile of the area.
class MetaEachBuildingTiledInfo {
 public:
  // A candidate safe house.
  static constexpr const char* SPECIAL_KEY_SAFE_HOUSE = "SafeRoom";
  // A place for the next building that every map must show.
  static constexpr const char* SPECIAL_KEY_FIXED_BUILDING = "StoryPlace";
  // A candidate NPC building.
  static constexpr const char* SPECIAL_KEY_NPC = "NPC";

  std::string key;
  int32_t tileX = 0;  // 0..9 inside the area
  int32_t tileY = 0;
};
