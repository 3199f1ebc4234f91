/*
 * Supplies the rules of a path search on the world map: which tiles are open and how near each one
 * is to the goal.
 */
#include "game/worldmap/BigMapPathFindEngine.h"

#include "game/worldmap/BigMapUtils.h"

#include <cmath>

void BigMapPathFindEngine::GetTileProperty(int tileX, int tileY, const QFPathFindNode& start,
                                           const QFPathFindNode& end, bool& isWalkable, int& score) {
  (void)start;
  isWalkable = BigMapUtils::IsTileInMap(tileX, tileY);
  const double dx = static_cast<double>(end.x - tileX);
  const double dy = static_cast<double>(end.y - tileY);
  // A tile 3 across and 4 up from the goal scores 500, a diagonal neighbour 141. The factor 100
  // keeps such differences after the cut to a whole number.
  score = static_cast<int>(100.0 * std::sqrt(dx * dx + dy * dy));
}

bool BigMapPathFindEngine::isTileWalkable(int tileX, int tileY) { return BigMapUtils::IsTileInMap(tileX, tileY); }

QFPathFindBasic::TILE_SERACH_TYPE BigMapPathFindEngine::GetTileSerachType() {
  return TILE_SERACH_TYPE::EIGHT_DIRECTION;
}
