#pragma once

#include "engine/core/Vector3.h"
#include "game/framework/QFIntVector2.h"

// Tile geometry of the world map: 1.2 x 1.2 world units per tile, tile (0, 0)
// at the origin, x to the right and y upward.
class BigMapUtils {
 public:
  static eng::Vector3 GetTileCenterPos(int x, int y);
  static QFIntVector2 GetTileIndexByPos(eng::Vector3 pos);
  // 0 <= x < 30 and 0 <= y < 20.
  static bool IsTileInMap(int x, int y);

  BigMapUtils() = delete;
};
