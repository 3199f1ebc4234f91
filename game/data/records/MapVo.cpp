/*
 * Keeps the world map of a run: buildings, bosses, the player's marker and the tiles cleared of
 * fog. Fog is stored in reverse, as a list of uncovered tiles, so a tile is gray until it is
 * listed. Marking goes through a range and duplicate check and announces only real changes.
 * Loading reads the map size first, because the coordinates that follow are checked against it.
 */
#include "game/data/records/MapVo.h"

#include "game/data/records/BuildingVo.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Built on first use and shared by FromJsonObject and CheckReadCoordinate, which saves making a
// reader for each coordinate checked.
const RecordJson& Reader() {
  static const RecordJson read("MapVo");
  return read;
}

}  // namespace

std::shared_ptr<BuildingVo> MapVo::GetBuildingVoAt(int x, int y) const {
  // The first building on the tile wins if two share it, which can happen when damaged coordinates
  // were read as 0.
  auto it = std::find_if(allBuildingVoList.begin(), allBuildingVoList.end(),
                         [&](const std::shared_ptr<BuildingVo>& vo) { return vo && vo->x == x && vo->y == y; });
  return it == allBuildingVoList.end() ? nullptr : *it;
}

bool MapVo::isUnderGrayTile(int tileX, int tileY) const {
  const QFIntVector2 tile(tileX, tileY);
  // Searches the whole list, so the cost grows with the explored area. Tiles outside the map are
  // refused by marking and loading alike and so read as gray.
  return std::find(noForgOfWarTileList.begin(), noForgOfWarTileList.end(), tile) == noForgOfWarTileList.end();
}

bool MapVo::IsTileInMap(int tileX, int tileY) const {
  // The sizes are exclusive bounds: with maxTileX 10 the columns are 0 to 9, and a map of size 0
  // contains no tile.
  return tileX >= 0 && tileY >= 0 && tileX < maxTileX && tileY < maxTileY;
}

void MapVo::MarkTileNoForgOfWar(int tileX, int tileY) {
  // The cheap range test runs before the list search. Together they keep the list free of outside
  // tiles and repeats, and walking over known ground sends no event.
  if (!IsTileInMap(tileX, tileY) || !isUnderGrayTile(tileX, tileY)) return;
  noForgOfWarTileList.emplace_back(tileX, tileY);
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::BIG_MAP_FOG_VO_CHANGE);
}

void MapVo::MarkTileAroundNoForgOfWar(int tileX, int tileY) {
  // Covers the tile itself and its eight neighbours. At the corner (0, 0) the five with a negative
  // coordinate are refused by MarkTileNoForgOfWar, so callers needn't clip at the edge.
  for (int dx : {0, 1, -1}) {
    for (int dy : {0, 1, -1}) MarkTileNoForgOfWar(tileX + dx, tileY + dy);
  }
}

// Makes a deep copy: buildings and bosses are cloned one by one, as copying the pointers would let
// changes to one map show in the other. Null entries are left out, so the copy's lists can be
// shorter.
std::unique_ptr<MapVo> MapVo::Clone() const {
  auto copy = std::make_unique<MapVo>();
  copy->allBuildingVoList.reserve(allBuildingVoList.size());
  for (const std::shared_ptr<BuildingVo>& vo : allBuildingVoList) {
    if (vo) copy->allBuildingVoList.push_back(vo->Clone());
  }
  for (const std::shared_ptr<BigMapActorVo>& vo : bossList) {
    if (vo) copy->bossList.push_back(std::make_shared<BigMapActorVo>(vo->Clone()));
  }
  copy->maxTileX = maxTileX;
  copy->maxTileY = maxTileY;
  copy->noForgOfWarTileList = noForgOfWarTileList;
  copy->player = player.Clone();
  return copy;
}

IJsonSerializable::Json MapVo::ToJsonObject() const {
  // All six members at once: a growing ordered object copies the building
  // list it already holds.
  Json json = RecordJson::NewObject(6);
  Json buildings = Json::array();
  for (const std::shared_ptr<BuildingVo>& vo : allBuildingVoList) {
    if (vo) buildings.push_back(vo->ToJsonObject());
  }
  json[KEY_ALL_BUILDING_VO_LIST] = std::move(buildings);
  Json bosses = Json::array();
  for (const std::shared_ptr<BigMapActorVo>& vo : bossList) {
    if (vo) bosses.push_back(vo->ToJsonObject());
  }
  json[KEY_BOSS_LIST] = std::move(bosses);
  json[KEY_MAX_TILE_X] = maxTileX;
  json[KEY_MAX_TILE_Y] = maxTileY;
  json[KEY_PLAYER] = player.ToJsonObject();
  Json tiles = Json::array();
  tiles.get_ref<Json::array_t&>().reserve(noForgOfWarTileList.size());
  for (const QFIntVector2& tile : noForgOfWarTileList) {
    // The reference stays valid only until the next emplace_back, so both members are filled in
    // straight away.
    Json& element = tiles.emplace_back(RecordJson::NewObject(2));
    element[KEY_TILE_X] = tile.x;
    element[KEY_TILE_Y] = tile.y;
  }
  json[KEY_NO_FORG_OF_WAR_TILE_LIST] = std::move(tiles);
  return json;
}

// Corrects value in place. With size 20, 19 is kept, while 20 and -1 are logged and become 0.
void MapVo::CheckReadCoordinate(int& value, int size, const char* key, const char* what) {
  // 0 is the fallback itself: a map saved without a size keeps its (0, 0) tiles quietly.
  if (value == 0 || (value > 0 && value < size)) return;
  Reader().LogBadValue(key, fmt::format("{} {} outside the map's {} tiles, read as 0", what, value, size));
  value = 0;
}

void MapVo::FromJsonObject(const Json& json) {
  const RecordJson& read = Reader();
  // Both sizes must be read before anything else, since each later check uses them; with a stale
  // size good coordinates could be reset. The lists are appended to, so load into a new map.
  maxTileX = read.Count(json, KEY_MAX_TILE_X, 0);
  maxTileY = read.Count(json, KEY_MAX_TILE_Y, 0);
  if (const Json* marker = read.Object(json, KEY_PLAYER)) {
    player.FromJsonObject(*marker);
    CheckReadCoordinate(player.x, maxTileX, KEY_PLAYER, "player column");
    CheckReadCoordinate(player.y, maxTileY, KEY_PLAYER, "player row");
  }
  if (const Json* list = read.Array(json, KEY_ALL_BUILDING_VO_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_ALL_BUILDING_VO_LIST, "element is not an object, skipped");
        continue;
      }
      auto vo = std::make_shared<BuildingVo>();
      vo->FromJsonObject(element);
      // A building with a bad coordinate is kept and only that coordinate becomes 0, so its
      // contents survive the damage.
      CheckReadCoordinate(vo->x, maxTileX, KEY_ALL_BUILDING_VO_LIST, "building column");
      CheckReadCoordinate(vo->y, maxTileY, KEY_ALL_BUILDING_VO_LIST, "building row");
      allBuildingVoList.push_back(std::move(vo));
    }
  }
  if (const Json* list = read.Array(json, KEY_BOSS_LIST)) {
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_BOSS_LIST, "element is not an object, skipped");
        continue;
      }
      auto vo = std::make_shared<BigMapActorVo>();
      vo->FromJsonObject(element);
      CheckReadCoordinate(vo->x, maxTileX, KEY_BOSS_LIST, "boss column");
      CheckReadCoordinate(vo->y, maxTileY, KEY_BOSS_LIST, "boss row");
      bossList.push_back(std::move(vo));
    }
  }
  if (const Json* list = read.Array(json, KEY_NO_FORG_OF_WAR_TILE_LIST)) {
    const RecordJson readTile("MapVo.e");
    for (const Json& element : *list) {
      if (!element.is_object()) {
        read.LogBadValue(KEY_NO_FORG_OF_WAR_TILE_LIST, "element is not an object, skipped");
        continue;
      }
      const QFIntVector2 tile(readTile.Int(element, KEY_TILE_X, 0), readTile.Int(element, KEY_TILE_Y, 0));
      // A bad tile is dropped, not moved to 0 as buildings are: moving it would uncover ground at
      // the map's edge that the player may never have seen.
      if (!IsTileInMap(tile.x, tile.y)) {
        read.LogBadValue(KEY_NO_FORG_OF_WAR_TILE_LIST,
                         fmt::format("tile ({}, {}) outside the {} x {} map, dropped", tile.x, tile.y, maxTileX,
                                     maxTileY));
        continue;
      }
      noForgOfWarTileList.push_back(tile);
    }
  }
}
