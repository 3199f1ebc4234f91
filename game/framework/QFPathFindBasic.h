#pragma once

#include "game/framework/QFPathFindNode.h"

// The tile engine a caller hands to the path finder: which tiles can be
// entered, how good each one is, and which neighbours count. Tiles outside
// the caller's map must report not walkable.
class QFPathFindBasic {
 public:
  enum class TILE_SERACH_TYPE {
    FOUR_DIRECTION = 0,
    EIGHT_DIRECTION = 1,
    // Diagonal steps only past two walkable orthogonal neighbours, so a route
    // never cuts a corner.
    EIGHT_DIRECTION_FIX_CORNER = 2,
  };

  virtual ~QFPathFindBasic() = default;

  // Whether a tile can be entered and its score (lower is better; usually a
  // distance to the end). Default: walkable, score 1.
  virtual void GetTileProperty(int tileX, int tileY, const QFPathFindNode& start, const QFPathFindNode& end,
                               bool& isWalkable, int& score);
  // Used for the start, the end and the corner rule. Default: true.
  virtual bool isTileWalkable(int tileX, int tileY);
  // Default: EIGHT_DIRECTION_FIX_CORNER.
  virtual TILE_SERACH_TYPE GetTileSerachType();
};
