#pragma once

#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/IJsonSerializable.h"
#include "game/framework/QFIntVector2.h"

#include <memory>
#include <vector>

class BuildingVo;

// The world map of a run: its size in tiles, the buildings, the map bosses,
// the tiles cleared of fog and the player's marker. Buildings and bosses are
// shared with the map's scene objects and with currentEnterBuildVo, so the
// lists hold shared pointers and the map is move-only.
class MapVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_ALL_BUILDING_VO_LIST = "a";
  static constexpr const char* KEY_BOSS_LIST = "b";
  static constexpr const char* KEY_MAX_TILE_X = "c";
  static constexpr const char* KEY_MAX_TILE_Y = "d";
  static constexpr const char* KEY_NO_FORG_OF_WAR_TILE_LIST = "e";
  static constexpr const char* KEY_PLAYER = "f";
  // The members of one fog-cleared tile.
  static constexpr const char* KEY_TILE_X = "x";
  static constexpr const char* KEY_TILE_Y = "y";

  MapVo() = default;
  MapVo(const MapVo&) = delete;
  MapVo& operator=(const MapVo&) = delete;
  MapVo(MapVo&&) = default;
  MapVo& operator=(MapVo&&) = default;

  // The first building standing on that tile; null when there is none.
  std::shared_ptr<BuildingVo> GetBuildingVoAt(int x, int y) const;

  // The tile is still under fog.
  bool isUnderGrayTile(int tileX, int tileY) const;
  // Clears one tile and announces BIG_MAP_FOG_VO_CHANGE at the end of the
  // frame; tiles outside the map or already clear are ignored silently.
  void MarkTileNoForgOfWar(int tileX, int tileY);
  // The 3 x 3 block centred on the tile, centre column first.
  void MarkTileAroundNoForgOfWar(int tileX, int tileY);

  bool IsTileInMap(int tileX, int tileY) const;

  // A copy of what the record saves, sharing no record with it (the save
  // writes it on the save writer); the building entered is not saved and
  // is left empty.
  std::unique_ptr<MapVo> Clone() const;

  Json ToJsonObject() const override;
  // Appends to the lists and fills the existing player. Fog tiles outside
  // maxTileX x maxTileY are dropped, and a building or actor tile outside the
  // map reads as 0, each logged; negative sizes read as 0. Stored duplicate
  // tiles are kept.
  void FromJsonObject(const Json& json) override;

  std::vector<std::shared_ptr<BuildingVo>> allBuildingVoList;  // in placing order
  std::vector<std::shared_ptr<BigMapActorVo>> bossList;        // in order of arrival
  int maxTileX = 0;
  int maxTileY = 0;
  std::vector<QFIntVector2> noForgOfWarTileList;  // in clearing order
  BigMapActorVo player;  // only its tile is used
  // The building whose scene is entered or played; never saved.
  std::shared_ptr<BuildingVo> currentEnterBuildVo;

 private:
  // Puts a coordinate read from the save back to 0 when it lies outside
  // [0, size), logged.
  static void CheckReadCoordinate(int& value, int size, const char* key, const char* what);
};
