// Generation from the seeded built-in source on the small fixture (see
// GenerateMapVoHelperDrawOrderTest.cpp for its templates as loaded).
#include "game/worldmap/GenerateMapVoHelper.h"

#include "engine/core/Random.h"
#include "tests/game/worldmap/WorldMapTest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using GenerateMapVoSeededTest = worldmap_test::WorldMapTest;

// Seed 2024 draws, after the two load shuffles: must-show shuffle 1, 0
// (Radio, Tower, Airport); start area (0, 0); SafeRoom 0 of born[0] and the
// only one of normal[1]; NPC swap; MissionItem01 10, 1, 0; MissionItem03 7,
// 8, 7, 7, 5.
TEST_F(GenerateMapVoSeededTest, PinsTheBuildingListAndTheStartingFogForOneSeed) {
  eng::Random::InitState(2024);
  worldmap_test::LoadTables();

  GenerateMapVoHelper helper;
  const MapVo map = helper.GenerateMapVo(2, 1);

  EXPECT_EQ(worldmap_test::DescribeBuildings(map),
            (std::vector<std::string>{"House(1,1)[MissionItem01]", "Radio(7,2)", "Shop(5,0)", "Kiosk(13,2)",
                                      "Tower(15,1)", "House(17,5)[MissionItem03]", "NPC(12,9)", "NPC(2,8)",
                                      "Airport(8,8)", "SafeHouse(10,4)", "SafeHouse*(4,4)"}));
  EXPECT_EQ(worldmap_test::FogTiles(map),
            (std::vector<std::pair<int, int>>{{4, 4}, {4, 5}, {4, 3}, {5, 4}, {5, 5}, {5, 3}, {3, 4}, {3, 5}, {3, 3},
                                              {2, 4}, {2, 5}, {2, 3}}));
  EXPECT_EQ(std::make_pair(map.player.x, map.player.y), std::make_pair(3, 4));
}

TEST_F(GenerateMapVoSeededTest, TheSameSeedGivesTheSameMapTextAndEveryMapIsSound) {
  const auto textFor = [](uint32_t seed) {
    NewProcess();
    eng::Random::InitState(seed);
    worldmap_test::LoadTables();
    GenerateMapVoHelper helper;
    const MapVo map = helper.GenerateMapVo(2, 1);
    worldmap_test::ExpectSoundMap(map);
    // Exactly one safe house per area, the player's in the start area.
    int perArea[2] = {0, 0};
    for (const auto& vo : map.allBuildingVoList) {
      if (vo->metaBuildingType == GenerateMapVoHelper::SAFE_HOUSE_BUILDING_TYPE) ++perArea[vo->x / 10];
    }
    EXPECT_EQ(perArea[0], 1);
    EXPECT_EQ(perArea[1], 1);
    return map.ToJsonObject().dump();
  };
  for (uint32_t seed : {1u, 2u, 3u, 4u, 2024u}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(textFor(seed), textFor(seed));
  }
}

}  // namespace
