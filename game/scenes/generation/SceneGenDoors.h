#pragma once

#include "game/scenes/generation/SceneGenBasic.h"

#include <cstdint>
#include <string_view>

// Doors between neighbouring rooms, the entrance and the exit on the ground
// floor, and the outer walls of the upper floors.
class SceneGenDoors : public SceneGenBasic {
 public:
  static constexpr const char* DOOR_PREFAB = "DoorLeft";
  static constexpr const char* WALL_PREFAB = "RoomBlock";
  static constexpr float EDGE_OFFSET = 0.234f;

  void Generate() override;
  // The template at the left or right edge of the tile, recorded when it is
  // a persistent object; null when the template cannot be found.
  eng::GameObject* DoCretaePrefabAtTilePos(int32_t x, int32_t y, bool isLeft, std::string_view prefabID);
};
