#pragma once

#include "game/framework/QFPathFindBasic.h"

// The world map's tile engine: eight directions, every tile of the map
// walkable, scored by 100 x the straight distance to the goal (whole part),
// so a search heads straight for the goal, diagonally while both distances
// are non-zero: max(|dx|, |dy|) steps. Tiles outside the map are closed,
// which keeps every search inside the 30 x 20 grid.
class BigMapPathFindEngine : public QFPathFindBasic {
 public:
  void GetTileProperty(int tileX, int tileY, const QFPathFindNode& start, const QFPathFindNode& end,
                       bool& isWalkable, int& score) override;
  bool isTileWalkable(int tileX, int tileY) override;
  TILE_SERACH_TYPE GetTileSerachType() override;
};
