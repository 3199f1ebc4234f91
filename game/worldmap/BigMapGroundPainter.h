#pragma once

#include "engine/core/Component.h"

// On the ground tile map of the world map: when it starts, lays one ground
// tile per map tile from the map record: a paved lot under every building,
// streets along every fifth row and column elsewhere (a crossing where they
// meet), and open ground in three looks picked by the tile's coordinates.
// Palette of the tile map, in this order: lot, road across, road up and
// down, crossing, ground 1, ground 2, ground 3.
class BigMapGroundPainter : public eng::Component {
 public:
  enum TILE { LOT = 0, ROAD_H = 1, ROAD_V = 2, ROAD_X = 3, GROUND_1 = 4, GROUND_2 = 5, GROUND_3 = 6 };
  static constexpr int ROAD_SPACING = 5;

  // The ground tile of (x, y) with or without a building on it.
  static int TileAt(int x, int y, bool hasBuilding);
  void Paint();

 protected:
  void Start() override { Paint(); }
};
