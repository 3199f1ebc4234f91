#pragma once

#include "game/framework/QFIntVector2.h"

#include <string>
#include <vector>

// The outcome of a path search: the tiles from the start to the end, both
// included (empty when there is no path).
struct QFPathFindResult {
  bool isHavePath = false;
  std::vector<QFIntVector2> paths;

  // "IsHavePath: True\n" then "Step i:   ( x , y )\n" per tile.
  std::string ToString() const;
};
