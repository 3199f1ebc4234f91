/*
 * Converts between tile indices and world positions and tests whether a tile lies on the map.
 */
#include "game/worldmap/BigMapUtils.h"

#include "game/data/config/GlobalConfig.h"

#include <cmath>

// The half tile moves from corner to centre: x = 2 gives 2.4 + 0.6 = 3.0, which GetTileIndexByPos
// turns back into 2.
eng::Vector3 BigMapUtils::GetTileCenterPos(int x, int y) {
  return {static_cast<float>(x) * GlobalConfig::BIG_MAP_TILE_WIDTH + GlobalConfig::BIG_MAP_TILE_WIDTH * 0.5f,
          static_cast<float>(y) * GlobalConfig::BIG_MAP_TILE_HEIGHT + GlobalConfig::BIG_MAP_TILE_HEIGHT * 0.5f, 0.0f};
}

QFIntVector2 BigMapUtils::GetTileIndexByPos(eng::Vector3 pos) {
  // floor is needed left of and below the origin: x = -0.3 gives -0.25 and so tile -1, which
  // IsTileInMap rejects, while a plain cast would give tile 0.
  return {static_cast<int>(std::floor(pos.x / GlobalConfig::BIG_MAP_TILE_WIDTH)),
          static_cast<int>(std::floor(pos.y / GlobalConfig::BIG_MAP_TILE_HEIGHT))};
}

bool BigMapUtils::IsTileInMap(int x, int y) {
  return x >= 0 && x < GlobalConfig::BIG_MAP_TILE_MAX_NUM_X && y >= 0 && y < GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y;
}
