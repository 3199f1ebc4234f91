/*
 * Repaints the whole ground from the map record, choosing each tile from its coordinates and
 * whether a building stands there.
 */
#include "game/worldmap/BigMapGroundPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tilemap.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"

int BigMapGroundPainter::TileAt(int x, int y, bool hasBuilding) {
  if (hasBuilding) return LOT;
  const bool column = x % ROAD_SPACING == ROAD_SPACING - 1;
  const bool row = y % ROAD_SPACING == ROAD_SPACING - 1;
  if (column && row) return ROAD_X;
  if (column) return ROAD_V;
  if (row) return ROAD_H;
  // Unsigned arithmetic wraps without undefined behaviour, and the same tile gets the same look on
  // every visit. For (0, 1) mix is 19349663, shifted 2418707, remainder 2: GROUND_3.
  const unsigned mix = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  return GROUND_1 + static_cast<int>((mix >> 3) % 3u);
}

void BigMapGroundPainter::Paint() {
  auto* tilemap = GetComponent<eng::Tilemap>();
  const auto& map = VoManger::instance().mapVo;
  if (!tilemap || !map) return;
  tilemap->ClearAllTiles();
  for (int y = 0; y < map->maxTileY; ++y) {
    for (int x = 0; x < map->maxTileX; ++x) tilemap->SetTile(x, y, TileAt(x, y, map->GetBuildingVoAt(x, y) != nullptr));
  }
  tilemap->RebuildMesh();
}
