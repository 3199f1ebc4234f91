// The shipped configuration bundle must make a sound 30 x 20 map, whatever
// the seed, and a seed must always make the same map.
#include "game/worldmap/GenerateMapVoHelper.h"

#include "engine/core/Random.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "tests/game/worldmap/WorldMapTest.h"
#include "tests/support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using BuildingType = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;

class GenerateMapVoShippedTablesTest : public worldmap_test::WorldMapTest {
 protected:
  static void LoadShipped() {
    const std::filesystem::path folder = std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
    zs::test::LogCapture quiet;
    const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(folder));
    ASSERT_FALSE(error) << *error;
  }

  static MapVo Generate() {
    GenerateMapVoHelper helper;
    return helper.GenerateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X, GlobalConfig::BIG_MAP_GROUP_NUM_Y);
  }

  // The row of exactly that id; null when there is none.
  static const MetaSceneGenerateBuildingInfo* Row(const std::string& id) {
    for (const MetaSceneGenerateBuildingInfo& row : MetaSceneGenerate::instance().buildingList) {
      if (row.ID == id) return &row;
    }
    return nullptr;
  }
};

TEST_F(GenerateMapVoShippedTablesTest, EverySeedMakesASoundMap) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    NewProcess();
    eng::Random::InitState(seed);
    LoadShipped();
    zs::test::LogCapture log;
    const MapVo map = Generate();

    EXPECT_EQ(log.Count(eng::LogType::Warning) + log.Count(eng::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(map.maxTileX, GlobalConfig::BIG_MAP_TILE_MAX_NUM_X);
    EXPECT_EQ(map.maxTileY, GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y);
    worldmap_test::ExpectSoundMap(map);
    const auto& list = map.allBuildingVoList;
    ASSERT_GE(list.size(), 8u);

    // One safe house per area; the player's is the last building.
    std::map<std::pair<int, int>, int> safeHousesPerArea;
    for (const auto& vo : list) {
      if (vo->metaBuildingType == GenerateMapVoHelper::SAFE_HOUSE_BUILDING_TYPE) ++safeHousesPerArea[{vo->x / 10, vo->y / 10}];
    }
    EXPECT_EQ(safeHousesPerArea.size(), 6u);
    for (const auto& [area, count] : safeHousesPerArea) EXPECT_EQ(count, 1) << area.first << "," << area.second;
    const BuildingVo& start = *list.back();
    EXPECT_TRUE(start.isSetAsSafeHouse);
    for (std::size_t k = list.size() - 6; k + 1 < list.size(); ++k) {
      EXPECT_EQ(list[k]->metaBuildingType, GenerateMapVoHelper::SAFE_HOUSE_BUILDING_TYPE);
      EXPECT_FALSE(list[k]->isSetAsSafeHouse);
    }
    // The shipped areas leave no must-show building over, so the two NPC
    // buildings come right before the safe houses.
    EXPECT_EQ(list[list.size() - 7]->metaBuildingType, GenerateMapVoHelper::NPC_BUILDING_TYPE);
    EXPECT_EQ(list[list.size() - 8]->metaBuildingType, GenerateMapVoHelper::NPC_BUILDING_TYPE);

    // Marker left of the start safe house; fog exactly the two 3 x 3 blocks.
    EXPECT_EQ(map.player.x, start.x - 1);
    EXPECT_EQ(map.player.y, start.y);
    std::set<std::pair<int, int>> expectedFog;
    for (const auto& [cx, cy] : {std::pair{start.x, start.y}, std::pair{map.player.x, map.player.y}}) {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (map.IsTileInMap(cx + dx, cy + dy)) expectedFog.insert({cx + dx, cy + dy});
        }
      }
    }
    const std::vector<std::pair<int, int>> fog = worldmap_test::FogTiles(map);
    const std::set<std::pair<int, int>> fogSet(fog.begin(), fog.end());
    EXPECT_EQ(fogSet, expectedFog);

    // Every type has its own row; every must-show row is placed once.
    std::map<std::string, int> typeCount;
    for (const auto& vo : list) {
      EXPECT_TRUE(Row(vo->metaBuildingType)) << vo->metaBuildingType;
      ++typeCount[vo->metaBuildingType];
    }
    for (const MetaSceneGenerateBuildingInfo* row : MetaSceneGenerate::instance().GetNewMustShowBuildingList()) {
      EXPECT_EQ(typeCount[row->ID], 1) << row->ID;
    }

    // Flagged mission items once each, only in RANDOM_SHOW buildings.
    std::map<std::string, int> itemCount;
    for (const auto& vo : list) {
      for (const std::string& id : vo->dropMissionItemIDList) {
        ++itemCount[id];
        const MetaSceneGenerateBuildingInfo* row = Row(vo->metaBuildingType);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->buildingType, BuildingType::RANDOM_SHOW) << id << " in " << vo->metaBuildingType;
      }
    }
    for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
      EXPECT_EQ(itemCount[item.ID], item.isRandomPlaceInMap != 0 ? 1 : 0) << item.ID;
    }
  }
}

TEST_F(GenerateMapVoShippedTablesTest, TheSameSeedMakesTheSameMapText) {
  const auto textFor = [](uint32_t seed) {
    NewProcess();
    eng::Random::InitState(seed);
    LoadShipped();
    return Generate().ToJsonObject().dump();
  };
  const std::string first = textFor(42);
  EXPECT_EQ(textFor(42), first);
  EXPECT_NE(textFor(43), first);
}

// The pools are shuffled once per process: a second run keeps the normal
// template of every area that is not the start area in either run.
TEST_F(GenerateMapVoShippedTablesTest, ASecondRunInTheProcessKeepsTheNormalTemplates) {
  eng::Random::InitState(5);
  LoadShipped();
  const auto plainBuildingsByArea = [](const MapVo& map) {
    std::map<std::pair<int, int>, std::set<std::string>> areas;
    for (const auto& vo : map.allBuildingVoList) {
      const MetaSceneGenerateBuildingInfo* row = Row(vo->metaBuildingType);
      if (row && row->buildingType == BuildingType::RANDOM_SHOW) {
        areas[{vo->x / 10, vo->y / 10}].insert(vo->metaBuildingType + "@" + std::to_string(vo->x) + "," +
                                               std::to_string(vo->y));
      }
    }
    return areas;
  };
  const auto startArea = [](const MapVo& map) {
    const BuildingVo& start = *map.allBuildingVoList.back();
    return std::pair{start.x / 10, start.y / 10};
  };
  const MapVo first = Generate();
  const MapVo second = Generate();
  const auto firstAreas = plainBuildingsByArea(first);
  const auto secondAreas = plainBuildingsByArea(second);
  int compared = 0;
  for (int gx = 0; gx < 3; ++gx) {
    for (int gy = 0; gy < 2; ++gy) {
      const std::pair area{gx, gy};
      if (area == startArea(first) || area == startArea(second)) continue;
      EXPECT_EQ(firstAreas.at(area), secondAreas.at(area)) << gx << "," << gy;
      ++compared;
    }
  }
  EXPECT_GE(compared, 4);
}

}  // namespace
