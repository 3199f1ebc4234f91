// Generation under a scripted random source: every draw is queued in the
// order the generator must ask for it (ScriptedRandom fails the test on an
// extra draw or one outside its range), and the whole map is pinned.
//
// The small fixture, as loaded (two-template pools always swap on load):
//   born[0]   House(1,1) SafeRoom(4,4) SafeRoom(0,6) StoryPlace(7,2) StoryPlace(8,8) NPC(2,8) Shop(5,0)
//   born[1]   SafeRoom(6,6) Shop(3,3) StoryPlace(1,5) NPC(8,1) NPC(4,8)
//   normal[0] Shop(2,2) SafeRoom(5,5) SafeRoom(7,7) SafeRoom(1,8) StoryPlace(3,6) StoryPlace(9,0) NPC(6,3)
//   normal[1] SafeRoom(0,4) Kiosk(3,2) StoryPlace(5,1) House(7,5) NPC(2,9)
// Must-show rows in table order: Tower, Airport, Radio. "Kiosk" has no row and
// counts as the first row (House, RANDOM_SHOW). Mission items 01 and 03 are
// placed at random, 02 is not.
#include "game/worldmap/GenerateMapVoHelper.h"

#include "tests/game/worldmap/WorldMapTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using worldmap_test::DescribeBuildings;
using worldmap_test::FogTiles;

struct DrawOrderCase {
  std::string name;
  int xMapNum;
  int yMapNum;
  std::vector<int> draws;
  std::vector<std::string> buildings;
  std::pair<int, int> player;
  std::vector<std::pair<int, int>> fog;
  // Every warning and error line expected, by a part of its text.
  std::vector<std::string> logs = {};
};

void PrintTo(const DrawOrderCase& c, std::ostream* os) { *os << c.name; }

class GenerateMapVoDrawOrderTest : public worldmap_test::WorldMapTest,
                                   public ::testing::WithParamInterface<DrawOrderCase> {};

TEST_P(GenerateMapVoDrawOrderTest, BuildsTheMapFromTheDrawsInOrder) {
  const DrawOrderCase& c = GetParam();
  worldmap_test::LoadTables();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int draw : c.draws) random.QueueInt(draw);
  zs::test::LogCapture log;

  GenerateMapVoHelper helper;
  const MapVo map = helper.GenerateMapVo(c.xMapNum, c.yMapNum);

  for (const std::string& line : c.logs) {
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, line) || log.Contains(eng::LogType::Error, line))
        << line << "\n" << log.Dump();
  }
  EXPECT_EQ(log.Count(eng::LogType::Warning) + log.Count(eng::LogType::Error), static_cast<int>(c.logs.size()))
      << log.Dump();

  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(map.maxTileX, c.xMapNum * 10);
  EXPECT_EQ(map.maxTileY, c.yMapNum * 10);
  EXPECT_EQ(DescribeBuildings(map), c.buildings);
  EXPECT_EQ(std::make_pair(map.player.x, map.player.y), c.player);
  EXPECT_EQ(FogTiles(map), c.fog);
  worldmap_test::ExpectSoundMap(map);
}

INSTANTIATE_TEST_SUITE_P(
    SmallFixture, GenerateMapVoDrawOrderTest,
    ::testing::Values(
        // Start in column 1 (born[1] there, normal[0] in column 0); the third
        // NPC tile stays empty; mission item 01 is drawn past a must-show
        // building, an NPC building, both safe houses and a second must-show
        // building before a Shop comes up.
        DrawOrderCase{"StartInColumnOneMissionItemsOnlyInRandomShowBuildings",
                      2,
                      1,
                      {0, 0,                 // must-show shuffle -> Airport, Radio, Tower
                       1, 0,                 // start area (1, 0)
                       2,                    // area (0,0): third SafeRoom (1,8)
                       0,                    // area (1,0): its only SafeRoom
                       1, 0,                 // NPC shuffle -> (14,8), (6,3), (18,1)
                       1, 4, 7, 6, 8, 3, 2,  // MissionItem01
                       0},                   // MissionItem03
                      {"Shop(2,2)[MissionItem03]", "Airport(3,6)", "Shop(13,3)[MissionItem01]", "Radio(11,5)",
                       "NPC(14,8)", "NPC(6,3)", "Tower(9,0)", "SafeHouse(1,8)", "SafeHouse*(16,6)"},
                      {15, 6},
                      {{16, 6}, {16, 7}, {16, 5}, {17, 6}, {17, 7}, {17, 5}, {15, 6}, {15, 7}, {15, 5}, {14, 6},
                       {14, 7}, {14, 5}}},
        // Start in column 0 on its first SafeRoom; both mission items go to
        // the same building, one without a row of its own.
        DrawOrderCase{"StartInColumnZeroTwoItemsInOneBuilding",
                      2,
                      1,
                      {1, 0,  // must-show shuffle -> Radio, Tower, Airport
                       0, 0,  // start area (0, 0)
                       0,     // area (0,0): SafeRoom (4,4)
                       0,     // area (1,0): SafeRoom (10,4)
                       0,     // NPC shuffle of two always swaps
                       3,     // MissionItem01 -> Kiosk
                       3},    // MissionItem03 -> Kiosk
                      {"House(1,1)", "Radio(7,2)", "Shop(5,0)", "Kiosk(13,2)[MissionItem01,MissionItem03]",
                       "Tower(15,1)", "House(17,5)", "NPC(12,9)", "NPC(2,8)", "Airport(8,8)", "SafeHouse(10,4)",
                       "SafeHouse*(4,4)"},
                      {3, 4},
                      {{4, 4}, {4, 5}, {4, 3}, {5, 4}, {5, 5}, {5, 3}, {3, 4}, {3, 5}, {3, 3}, {2, 4}, {2, 5},
                       {2, 3}},
                      // Once, although the Kiosk is drawn twice.
                      {"Can't get building info with ID: Kiosk"}},
        // The start safe house on the map's left edge: the marker goes to its
        // right, and both fog blocks stay inside the grid.
        DrawOrderCase{"StartSafeHouseOnTheLeftEdge",
                      2,
                      1,
                      {1, 0, 0, 0,
                       1,                    // area (0,0): SafeRoom (0,6)
                       0, 0,
                       6, 1, 9, 10, 8, 0,    // MissionItem01 -> House(1,1)
                       5},                   // MissionItem03 -> House(17,5)
                      {"House(1,1)[MissionItem01]", "Radio(7,2)", "Shop(5,0)", "Kiosk(13,2)", "Tower(15,1)",
                       "House(17,5)[MissionItem03]", "NPC(12,9)", "NPC(2,8)", "Airport(8,8)", "SafeHouse(10,4)",
                       "SafeHouse*(0,6)"},
                      {1, 6},
                      {{0, 6}, {0, 7}, {0, 5}, {1, 6}, {1, 7}, {1, 5}, {2, 6}, {2, 7}, {2, 5}},
                      {"Can't get building info with ID: Kiosk",
                       "[BIGMAP] the start safe house at (0, 6) has no tile on its left; the player starts at (1, 6)"}},
        // One column of two areas: the start row is drawn after the column,
        // and the upper area's tiles are offset by 10 in y.
        DrawOrderCase{"StartInRowOne",
                      1,
                      2,
                      {0, 0,  // must-show shuffle -> Airport, Radio, Tower
                       0, 1,  // start area (0, 1)
                       1,     // area (0,0): SafeRoom (7,7)
                       0,     // area (0,1): SafeRoom (6,16)
                       0, 0,  // NPC shuffle -> (8,11), (4,18), (6,3)
                       2,     // MissionItem01
                       0},    // MissionItem03
                      {"Shop(2,2)[MissionItem03]", "Airport(3,6)", "Shop(3,13)[MissionItem01]", "Radio(1,15)",
                       "NPC(8,11)", "NPC(4,18)", "Tower(9,0)", "SafeHouse(7,7)", "SafeHouse*(6,16)"},
                      {5, 16},
                      {{6, 16}, {6, 17}, {6, 15}, {7, 16}, {7, 17}, {7, 15}, {5, 16}, {5, 17}, {5, 15}, {4, 16},
                       {4, 17}, {4, 15}}}),
    [](const ::testing::TestParamInfo<DrawOrderCase>& info) { return info.param.name; });

using GenerateMapVoDrawTest = worldmap_test::WorldMapTest;

TEST_F(GenerateMapVoDrawTest, AnItemWhoseDrawsRunOutIsLoggedAndTheNextItemIsStillPlaced) {
  worldmap_test::LoadTables();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int draw : {0, 0, 1, 0, 2, 0, 1, 0}) random.QueueInt(draw);
  // MissionItem01 only ever draws the Airport (a must-show building).
  for (int i = 0; i < GenerateMapVoHelper::MAX_RANDOM_BUILDING_DRAW_NUM; ++i) random.QueueInt(1);
  random.QueueInt(0);  // MissionItem03 -> Shop(2,2)
  zs::test::LogCapture log;

  GenerateMapVoHelper helper;
  const MapVo map = helper.GenerateMapVo(2, 1);

  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_TRUE(log.Contains(eng::LogType::Error,
                           "[BIGMAP] mission item MissionItem01 is not placed: no RANDOM_SHOW building came up in "
                           "10000 draws"))
      << log.Dump();
  EXPECT_EQ(DescribeBuildings(map),
            (std::vector<std::string>{"Shop(2,2)[MissionItem03]", "Airport(3,6)", "Shop(13,3)", "Radio(11,5)",
                                      "NPC(14,8)", "NPC(6,3)", "Tower(9,0)", "SafeHouse(1,8)", "SafeHouse*(16,6)"}));
}

TEST_F(GenerateMapVoDrawTest, ASecondGenerationOnTheSameHelperStartsFromNothing) {
  worldmap_test::LoadTables();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  GenerateMapVoHelper helper;
  for (int draw : {1, 0, 0, 0, 0, 0, 0, 3, 3}) random.QueueInt(draw);
  const MapVo first = helper.GenerateMapVo(2, 1);
  // Same helper, start moved to column 1: normal[0] now fills column 0.
  for (int draw : {0, 0, 1, 0, 2, 0, 1, 0, 2, 0}) random.QueueInt(draw);
  const MapVo second = helper.GenerateMapVo(2, 1);

  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(first.allBuildingVoList.size(), 11u);
  EXPECT_EQ(DescribeBuildings(second),
            (std::vector<std::string>{"Shop(2,2)[MissionItem03]", "Airport(3,6)", "Shop(13,3)[MissionItem01]",
                                      "Radio(11,5)", "NPC(14,8)", "NPC(6,3)", "Tower(9,0)", "SafeHouse(1,8)",
                                      "SafeHouse*(16,6)"}));
  EXPECT_EQ(second.noForgOfWarTileList.size(), 12u);
}

}  // namespace
