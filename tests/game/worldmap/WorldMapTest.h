#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace worldmap_test {

inline std::string ReadFixture(const std::string& name) {
  const std::string path = std::string(ZS_TEST_FIXTURES) + "/worldmap/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tables a generation reads, by fixture file under fixtures/worldmap/.
struct TableFiles {
  std::string born = "small/BornMapPool.json";
  std::string normal = "small/NormapMapPool.json";
  std::string scene = "small/SceneGenerateConfig.json";
  std::string mission = "small/MissionItemConfig.json";
};

// Loads the four tables with whatever random source is in use (the pools are
// shuffled as they load; a two-template pool always swaps its templates).
inline void LoadTables(const TableFiles& files = {}) {
  MetaMapPoolConfig::instance().Initialize(ReadFixture(files.born), ReadFixture(files.normal));
  MetaSceneGenerate::instance().Initialize(ReadFixture(files.scene));
  MetaMissionItemConfig::instance().Initialize(ReadFixture(files.mission));
}

// "Type(x,y)", "SafeHouse*(x,y)" for the player's safe house, and the mission
// items after it: "Shop(2,2)[MissionItem03]".
inline std::string Describe(const BuildingVo& vo) {
  std::string text = fmt::format("{}{}({},{})", vo.metaBuildingType, vo.isSetAsSafeHouse ? "*" : "", vo.x, vo.y);
  if (!vo.dropMissionItemIDList.empty()) text += fmt::format("[{}]", fmt::join(vo.dropMissionItemIDList, ","));
  return text;
}

inline std::vector<std::string> DescribeBuildings(const MapVo& map) {
  std::vector<std::string> list;
  for (const auto& vo : map.allBuildingVoList) list.push_back(Describe(*vo));
  return list;
}

inline std::vector<std::pair<int, int>> FogTiles(const MapVo& map) {
  std::vector<std::pair<int, int>> tiles;
  for (const QFIntVector2& tile : map.noForgOfWarTileList) tiles.emplace_back(tile.x, tile.y);
  return tiles;
}

// What every generated map holds, whatever its tables: buildings, fog and
// marker inside the map, one building per tile, one fog entry per tile, at
// most one player's safe house.
inline void ExpectSoundMap(const MapVo& map) {
  std::set<std::pair<int, int>> buildingTiles;
  int playerSafeHouses = 0;
  for (const auto& vo : map.allBuildingVoList) {
    ASSERT_TRUE(vo);
    EXPECT_TRUE(map.IsTileInMap(vo->x, vo->y)) << Describe(*vo);
    EXPECT_TRUE(buildingTiles.insert({vo->x, vo->y}).second) << "second building on the tile of " << Describe(*vo);
    if (vo->isSetAsSafeHouse) ++playerSafeHouses;
  }
  EXPECT_LE(playerSafeHouses, 1);
  std::set<std::pair<int, int>> fog;
  for (const QFIntVector2& tile : map.noForgOfWarTileList) {
    EXPECT_TRUE(map.IsTileInMap(tile.x, tile.y)) << tile.x << "," << tile.y;
    EXPECT_TRUE(fog.insert({tile.x, tile.y}).second) << "fog tile twice: " << tile.x << "," << tile.y;
  }
  if (map.maxTileX > 0 && map.maxTileY > 0) {
    EXPECT_TRUE(map.IsTileInMap(map.player.x, map.player.y));
  }
  EXPECT_TRUE(map.bossList.empty());
}

// Every test starts and ends as a fresh process with no tables, console muted.
class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }
  static void NewProcess() {
    eng::ResetProcess();
  }

 private:
  bool mConsoleWas = true;
};

}  // namespace worldmap_test
