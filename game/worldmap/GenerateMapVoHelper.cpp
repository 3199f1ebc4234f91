/*
 * Builds a new MapVo from area templates. Each area of the grid takes one template, whose tiles
 * either become buildings at once or are collected as candidates for safe houses, NPC houses and
 * must-show buildings. After the last area the candidates are shuffled and placed, the player and
 * the cleared fog are set, and mission items are dealt out over the finished building list. The
 * steps pass their results through member lists, so they must run in the order GenerateMapVo
 * gives. Shortages are logged and leave gaps; they do not stop the work.
 */
#include "game/worldmap/GenerateMapVoHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaEachBuildingTiledInfo.h"
#include "game/data/config/MetaEachMapInfo.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/GeneralUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_set>

namespace {

constexpr int GROUP_WIDTH = GlobalConfig::BIG_MAP_EACH_GROUP_X_NUM;
constexpr int GROUP_HEIGHT = GlobalConfig::BIG_MAP_EACH_GROUP_Y_NUM;

void LogWarning(std::string_view text) { eng::Log::Warning(fmt::format("[BIGMAP] {}", text)); }
void LogError(std::string_view text) { eng::Log::Error(fmt::format("[BIGMAP] {}", text)); }

const char* PoolName(bool isStartGroup) { return isStartGroup ? "BornMapPool" : "NormapMapPool"; }

}  // namespace

std::shared_ptr<BuildingVo> GenerateMapVoHelper::NewBuildingVo(int x, int y, const std::string& type) {
  auto vo = std::make_shared<BuildingVo>();
  vo->x = x;
  vo->y = y;
  vo->metaBuildingType = type;
  return vo;
}

MapVo GenerateMapVoHelper::GenerateMapVo(int xMapNum, int yMapNum) {
  // A second call on the same helper starts from nothing.
  mMapVo = MapVo();
  mAllSpecialBuildingMetaList.clear();
  mRemainFixedBuildingPosList.clear();
  mNPCPosList.clear();
  mNotStartSafeHouseList.clear();
  mStartSafeHouseVo.reset();
  mIsRandomShowBuildingList.clear();
  mRandomShowBuildingNum = 0;

  if (xMapNum <= 0 || yMapNum <= 0) {
    LogError(fmt::format("a map of {} x {} areas cannot be made; the map is left empty", xMapNum, yMapNum));
    return std::move(mMapVo);
  }
  // The size in tiles is also the range from which a new boss's tile is drawn later.
  mMapVo.maxTileX = xMapNum * GROUP_WIDTH;
  mMapVo.maxTileY = yMapNum * GROUP_HEIGHT;

  mAllSpecialBuildingMetaList = MetaSceneGenerate::instance().GetNewMustShowBuildingList();
  // Areas take these buildings from the front of the list, so the shuffle decides which building
  // lands in which area.
  GeneralUtils::ShuffleList(mAllSpecialBuildingMetaList);

  // Exactly one area is the start area; Range leaves out the upper end, so the index is within the
  // grid.
  const int startX = eng::Random::Range(0, xMapNum);
  const int startY = eng::Random::Range(0, yMapNum);

  const MetaMapPoolConfig& pools = MetaMapPoolConfig::instance();
  for (int i = 0; i < xMapNum; ++i) {
    for (int j = 0; j < yMapNum; ++j) {
      const bool isStartGroup = i == startX && j == startY;
      const std::vector<MetaEachMapInfo>& templates =
          isStartGroup ? pools.bornMapPool.allMapInfoList : pools.normalMapPool.allMapInfoList;
      // Numbers the areas column by column: on a 3 x 2 map area (2, 1) is 2 * 2 + 1 = 5, so the
      // pool needs at least 6 templates. The start area uses its own number in the born pool too,
      // not 0, so that pool must be as long.
      const std::size_t number = static_cast<std::size_t>(i) * static_cast<std::size_t>(yMapNum) +
                                 static_cast<std::size_t>(j);
      if (number >= templates.size()) {
        LogError(fmt::format("{} holds {} templates, area ({}, {}) needs template {}; the area stays empty",
                             PoolName(isStartGroup), templates.size(), i, j, number));
        // Called even without a template, so that the area's missing safe house is logged like any
        // other.
        DoGenerateEachMapGroup(i, j, nullptr, isStartGroup);
        continue;
      }
      DoGenerateEachMapGroup(i, j, &templates[number], isStartGroup);
    }
  }

  // All buildings must be in the list before the mission items are dealt, because that step marks
  // the list by index and draws from it.
  DoPushNpcBuilding();
  DoPushRemainFixedBuilding();
  DoSetStartSafeHouseAndForgOfWar();
  DoGenMissionItemToBuilding();
  // Moves the map out of the helper, so mMapVo must not be used again until the reset at the start
  // of the next call.
  return std::move(mMapVo);
}

// Sorts the tiles of one template by key. Ordinary keys become buildings directly, special keys go
// to the candidate lists, and one SafeRoom tile is drawn at the end. Bad rows are logged and left
// out, so one of them does not cost the area its other buildings.
void GenerateMapVoHelper::DoGenerateEachMapGroup(int groupX, int groupY, const MetaEachMapInfo* mapInfo,
                                                 bool isStartGroup) {
  std::vector<std::shared_ptr<BuildingVo>> safeHouseCandidates;
  int usedFixedPlaceNum = 0;
  if (mapInfo) {
    // Template tiles already taken, as tileY * GROUP_WIDTH + tileX.
    std::unordered_set<int> usedTiles;
    const std::vector<MetaEachBuildingTiledInfo>& tiles = mapInfo->allTileInfoList;
    for (std::size_t row = 0; row < tiles.size(); ++row) {
      const MetaEachBuildingTiledInfo& tile = tiles[row];
      // Only logs; each use must be followed by continue.
      const auto skip = [&](std::string_view reason) {
        LogError(fmt::format("{} template of area ({}, {}), row {} (\"{}\" at {}, {}): {}; skipped",
                             PoolName(isStartGroup), groupX, groupY, row, tile.key, tile.tileX, tile.tileY, reason));
      };
      if (tile.key.empty()) {
        skip("no key");
        continue;
      }
      // Must come before the duplicate test: tileY * GROUP_WIDTH + tileX is unique only while
      // tileX is below GROUP_WIDTH. With a width of 10, tiles (12, 0) and (2, 1) would both give
      // 12.
      if (tile.tileX < 0 || tile.tileX >= GROUP_WIDTH || tile.tileY < 0 || tile.tileY >= GROUP_HEIGHT) {
        skip(fmt::format("tile outside 0..{} x 0..{}", GROUP_WIDTH - 1, GROUP_HEIGHT - 1));
        continue;
      }
      if (!usedTiles.insert(tile.tileY * GROUP_WIDTH + tile.tileX).second) {
        skip("tile already used by an earlier row");
        continue;
      }

      // Area index times area size plus the tile in the area: with areas 10 tiles wide, tileX 3 in
      // area 2 is map column 23.
      const int x = groupX * GROUP_WIDTH + tile.tileX;
      const int y = groupY * GROUP_HEIGHT + tile.tileY;
      if (tile.key == MetaEachBuildingTiledInfo::SPECIAL_KEY_SAFE_HOUSE) {
        // Not in the building list yet: of several candidates only the one drawn below is kept,
        // and the tiles of the others stay free.
        safeHouseCandidates.push_back(NewBuildingVo(x, y, tile.key));
      } else if (tile.key == MetaEachBuildingTiledInfo::SPECIAL_KEY_FIXED_BUILDING) {
        // The first StoryPlace of each area takes the next must-show building, which spreads them
        // over the areas. Further ones are kept in mRemainFixedBuildingPosList for what is left
        // over.
        if (usedFixedPlaceNum == 0 && !mAllSpecialBuildingMetaList.empty()) {
          mMapVo.allBuildingVoList.push_back(NewBuildingVo(x, y, mAllSpecialBuildingMetaList.front()->ID));
          mAllSpecialBuildingMetaList.erase(mAllSpecialBuildingMetaList.begin());
        } else {
          if (usedFixedPlaceNum == 0) {
            LogWarning(fmt::format("no must-show building is left for the first StoryPlace of area ({}, {}); "
                                   "its tile ({}, {}) stays free",
                                   groupX, groupY, x, y));
          }
          mRemainFixedBuildingPosList.emplace_back(x, y);
        }
        // Works as a flag, set to 1 and not counted up, and set even when no building was left for
        // the first place.
        usedFixedPlaceNum = 1;
      } else if (tile.key == MetaEachBuildingTiledInfo::SPECIAL_KEY_NPC) {
        mNPCPosList.emplace_back(x, y);
      } else {
        // Any other key is itself the building type id.
        mMapVo.allBuildingVoList.push_back(NewBuildingVo(x, y, tile.key));
      }
    }
  }

  if (safeHouseCandidates.empty()) {
    LogError(fmt::format("area ({}, {}) has no usable SafeRoom tile in its template; it gets no safe house",
                         groupX, groupY));
    return;
  }
  std::shared_ptr<BuildingVo> chosen =
      safeHouseCandidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(safeHouseCandidates.size())))];
  if (isStartGroup) {
    mStartSafeHouseVo = std::move(chosen);
  } else {
    mNotStartSafeHouseList.push_back(std::move(chosen));
  }
}

// Shuffles the NPC tiles of all areas together and builds on the first BIG_MAP_NPC_HOUSE_NUM of
// them, so one area may get several and another none. With too few tiles it uses all of them.
void GenerateMapVoHelper::DoPushNpcBuilding() {
  GeneralUtils::ShuffleList(mNPCPosList);
  const std::size_t wanted = static_cast<std::size_t>(GlobalConfig::BIG_MAP_NPC_HOUSE_NUM);
  if (mNPCPosList.size() < wanted) {
    LogError(fmt::format("the templates hold {} NPC tiles, the map needs {}; {} NPC buildings placed",
                         mNPCPosList.size(), wanted, mNPCPosList.size()));
  }
  for (std::size_t k = 0; k < wanted && k < mNPCPosList.size(); ++k) {
    mMapVo.allBuildingVoList.push_back(NewBuildingVo(mNPCPosList[k].x, mNPCPosList[k].y, NPC_BUILDING_TYPE));
  }
}

// Pairs the must-show buildings no area took with the spare StoryPlace tiles, both by index k.
// With 3 buildings and 2 tiles the third is logged and not placed; spare tiles beyond the
// buildings stay free.
void GenerateMapVoHelper::DoPushRemainFixedBuilding() {
  GeneralUtils::ShuffleList(mRemainFixedBuildingPosList);
  for (std::size_t k = 0; k < mAllSpecialBuildingMetaList.size(); ++k) {
    const std::string& id = mAllSpecialBuildingMetaList[k]->ID;
    if (k >= mRemainFixedBuildingPosList.size()) {
      LogError(fmt::format("must-show building {} finds no free StoryPlace tile ({} free for {}); not placed", id,
                           mRemainFixedBuildingPosList.size(), mAllSpecialBuildingMetaList.size()));
      continue;
    }
    const QFIntVector2& tile = mRemainFixedBuildingPosList[k];
    mMapVo.allBuildingVoList.push_back(NewBuildingVo(tile.x, tile.y, id));
  }
  mAllSpecialBuildingMetaList.clear();
}

// Prefers the tile to the left, then the one to the right, then the house's own tile. A house at
// (0, 4) on a map at least two tiles wide puts the player at (1, 4).
QFIntVector2 GenerateMapVoHelper::GetPlayerTileBeside(const BuildingVo& safeHouse) const {
  if (mMapVo.IsTileInMap(safeHouse.x - 1, safeHouse.y)) return {safeHouse.x - 1, safeHouse.y};
  // The start safe house stands on the map's left edge.
  const QFIntVector2 tile = mMapVo.IsTileInMap(safeHouse.x + 1, safeHouse.y) ? QFIntVector2(safeHouse.x + 1, safeHouse.y)
                                                                             : QFIntVector2(safeHouse.x, safeHouse.y);
  LogWarning(fmt::format("the start safe house at ({}, {}) has no tile on its left; the player starts at ({}, {})",
                         safeHouse.x, safeHouse.y, tile.x, tile.y));
  return tile;
}

void GenerateMapVoHelper::DoSetStartSafeHouseAndForgOfWar() {
  if (!mStartSafeHouseVo && !mNotStartSafeHouseList.empty()) {
    // The earliest area's safe house stands in for the missing start one.
    mStartSafeHouseVo = mNotStartSafeHouseList.front();
    mNotStartSafeHouseList.erase(mNotStartSafeHouseList.begin());
    LogError(fmt::format("the start area has no safe house; the one at ({}, {}) becomes the start safe house",
                         mStartSafeHouseVo->x, mStartSafeHouseVo->y));
  }
  // Shuffled only now, since the replacement above relies on the front entry being the earliest
  // area's.
  GeneralUtils::ShuffleList(mNotStartSafeHouseList);

  for (const std::shared_ptr<BuildingVo>& vo : mNotStartSafeHouseList) {
    vo->isSetAsSafeHouse = false;
    // Replaces the template key the record was made with by the real building type, which later
    // config lookups go by.
    vo->metaBuildingType = SAFE_HOUSE_BUILDING_TYPE;
    mMapVo.allBuildingVoList.push_back(vo);
  }

  QFIntVector2 playerTile(0, 0);
  if (mStartSafeHouseVo) {
    // Set on this house alone, so the new map has one safe house of the player's own;
    // BigMapSafeHouseIcon reads the flag.
    mStartSafeHouseVo->isSetAsSafeHouse = true;
    mStartSafeHouseVo->metaBuildingType = SAFE_HOUSE_BUILDING_TYPE;
    mMapVo.allBuildingVoList.push_back(mStartSafeHouseVo);
    mMapVo.MarkTileAroundNoForgOfWar(mStartSafeHouseVo->x, mStartSafeHouseVo->y);
    playerTile = GetPlayerTileBeside(*mStartSafeHouseVo);
  } else {
    LogError("the map has no safe house at all; the player starts at (0, 0)");
  }
  mMapVo.player.x = playerTile.x;
  mMapVo.player.y = playerTile.y;
  // The fog is cleared around the player's tile as well as around the house, and this also covers
  // a start at (0, 0) without a house.
  mMapVo.MarkTileAroundNoForgOfWar(playerTile.x, playerTile.y);
}

// Draws from the whole building list until a RANDOM_SHOW one comes up, giving up after
// MAX_RANDOM_BUILDING_DRAW_NUM draws. With 5 such buildings among 20, each draw hits one time in
// four, so null can be returned even though they exist.
std::shared_ptr<BuildingVo> GenerateMapVoHelper::GetRandomTypeBuildingVo() {
  // Also covers an empty building list, for which the Range below would have nothing to draw from.
  if (mRandomShowBuildingNum == 0) return nullptr;
  const int count = static_cast<int>(mMapVo.allBuildingVoList.size());
  for (int draw = 0; draw < MAX_RANDOM_BUILDING_DRAW_NUM; ++draw) {
    const std::size_t index = static_cast<std::size_t>(eng::Random::Range(0, count));
    if (mIsRandomShowBuildingList[index]) return mMapVo.allBuildingVoList[index];
  }
  return nullptr;
}

// Marks the RANDOM_SHOW buildings first, then draws one for each mission item that is to be placed
// at random.
void GenerateMapVoHelper::DoGenMissionItemToBuilding() {
  // Each building's row is looked up once (an unknown id counts as the first row
  // and logs once), not on every draw.
  const MetaSceneGenerate& buildings = MetaSceneGenerate::instance();
  mIsRandomShowBuildingList.clear();
  mRandomShowBuildingNum = 0;
  for (const std::shared_ptr<BuildingVo>& vo : mMapVo.allBuildingVoList) {
    const MetaSceneGenerateBuildingInfo* row = buildings.GetBuildingInfoByID(vo->metaBuildingType);
    const bool isRandomShow = row && row->buildingType == MetaSceneGenerateBuildingInfo::BUILDING_TYPE::RANDOM_SHOW;
    // Kept index for index with allBuildingVoList, so exactly one entry is added per building;
    // skipping one would shift the marks after it.
    mIsRandomShowBuildingList.push_back(isRandomShow);
    if (isRandomShow) ++mRandomShowBuildingNum;
  }

  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    if (item.isRandomPlaceInMap == 0) continue;
    std::shared_ptr<BuildingVo> vo = GetRandomTypeBuildingVo();
    if (!vo) {
      LogError(mRandomShowBuildingNum == 0
                   ? fmt::format("mission item {} is not placed: the map has no building of kind RANDOM_SHOW", item.ID)
                   : fmt::format("mission item {} is not placed: no RANDOM_SHOW building came up in {} draws", item.ID,
                                 MAX_RANDOM_BUILDING_DRAW_NUM));
      continue;
    }
    // The record is shared with the map's list, so the item is on the map at once. A building
    // stays in the draw after a hit and can receive several items.
    vo->dropMissionItemIDList.push_back(item.ID);
  }
}
