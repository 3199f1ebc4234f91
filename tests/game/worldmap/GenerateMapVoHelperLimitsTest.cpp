// Tables that break the map's limits: generation logs what does not fit,
// places what does, and always ends with a sound map.
#include "game/worldmap/GenerateMapVoHelper.h"

#include "engine/core/Random.h"
#include "tests/game/worldmap/WorldMapTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using worldmap_test::DescribeBuildings;

int CountType(const MapVo& map, const std::string& type) {
  return static_cast<int>(std::count_if(map.allBuildingVoList.begin(), map.allBuildingVoList.end(),
                                        [&](const auto& vo) { return vo->metaBuildingType == type; }));
}

// Returns the first building flagged as the player's safe house, or null if there is none. The map
// still owns it, so the pointer must not outlive the map.
const BuildingVo* PlayerSafeHouse(const MapVo& map) {
  for (const auto& vo : map.allBuildingVoList) {
    if (vo->isSetAsSafeHouse) return vo.get();
  }
  return nullptr;
}

// One broken set of tables with the map size to ask for. Files not named in a case keep the
// defaults of TableFiles. The expected logs need not be complete: other warnings and errors may
// appear beside them.
struct LimitCase {
  std::string name;
  worldmap_test::TableFiles files;
  int xMapNum;
  int yMapNum;
  std::vector<std::string> logs;  // parts of expected warning or error lines
  std::function<void(const MapVo&)> check;
};

// GoogleTest finds this by overload and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class GenerateMapVoLimitsTest : public worldmap_test::WorldMapTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GenerateMapVoLimitsTest, LogsWhatDoesNotFitAndPlacesTheRest) {
  const LimitCase& c = GetParam();
  // The draws are really random here, so each check must hold for whatever the seed brings. Three
  // seeds give it three different chances to fail.
  for (uint32_t seed : {7u, 8u, 9u}) {
    SCOPED_TRACE(seed);
    NewProcess();
    // Seeding comes before the tables are loaded because loading already shuffles the template
    // pools.
    eng::Random::InitState(seed);
    worldmap_test::LoadTables(c.files);
    // Opened after loading, so that only lines logged by the generation are matched.
    zs::test::LogCapture log;

    GenerateMapVoHelper helper;
    const MapVo map = helper.GenerateMapVo(c.xMapNum, c.yMapNum);

    for (const std::string& line : c.logs) {
      EXPECT_TRUE(log.Contains(eng::LogType::Warning, line) || log.Contains(eng::LogType::Error, line))
          << line << "\n" << log.Dump();
    }
    // Runs for every case, including those whose map ends up empty or without a safe house.
    worldmap_test::ExpectSoundMap(map);
    c.check(map);
  }
}

// Uses one pool file for both born and normal areas, so the outcome does not depend on which pool
// an area takes from. The mission items are those of the small fixture.
worldmap_test::TableFiles Limits(const std::string& pool, const std::string& scene) {
  return {.born = "limits/" + pool,
          .normal = "limits/" + pool,
          .scene = "limits/" + scene,
          .mission = "small/MissionItemConfig.json"};
}

INSTANTIATE_TEST_SUITE_P(
    BrokenTables, GenerateMapVoLimitsTest,
    ::testing::Values(
        // One template: StoryPlace (1,1) takes the first must-show building,
        // (8,8) one more; the other two have no place.
        LimitCase{"MoreMustShowBuildingsThanStoryPlaces", Limits("OneTemplatePool.json", "ManyMustShowScene.json"), 1,
                  1, {"finds no free StoryPlace tile (1 free for 3); not placed"},
                  [](const MapVo& map) {
                    // One of the four buildings goes to (1, 1), which leaves three for the single
                    // free tile (8, 8), as the log line says. The shuffle decides which two are
                    // placed, so only their sum, 2, is fixed.
                    int placed = 0;
                    for (const char* id : {"Tower", "Airport", "Radio", "Stadium"}) placed += CountType(map, id);
                    EXPECT_EQ(placed, 2);
                  }},
        LimitCase{"NoMustShowBuildingForTheFirstStoryPlace", Limits("OneTemplatePool.json", "NoMustShowScene.json"),
                  1, 1, {"no must-show building is left for the first StoryPlace of area (0, 0); its tile (1, 1) "
                         "stays free"},
                  [](const MapVo& map) {
                    // Neither StoryPlace tile may be filled with some other kind of building.
                    EXPECT_FALSE(map.GetBuildingVoAt(1, 1));
                    EXPECT_FALSE(map.GetBuildingVoAt(8, 8));
                  }},
        // House and Shop have no row there and count as the first row, a safe house.
        LimitCase{"NoRandomShowBuildingForTheMissionItems", Limits("OneTemplatePool.json", "NoRandomShowScene.json"),
                  1, 1,
                  {"mission item MissionItem01 is not placed: the map has no building of kind RANDOM_SHOW",
                   "mission item MissionItem03 is not placed: the map has no building of kind RANDOM_SHOW",
                   "Can't get building info with ID: House"},
                  [](const MapVo& map) {
                    // The items are dropped rather than put into a building of the wrong kind, and
                    // the map still gets its start safe house.
                    for (const auto& vo : map.allBuildingVoList) EXPECT_TRUE(vo->dropMissionItemIDList.empty());
                    ASSERT_TRUE(PlayerSafeHouse(map));
                  }},
        LimitCase{"TemplateWithoutSafeRoom", Limits("NoSafeRoomPool.json", "OneMustShowScene.json"), 1, 1,
                  {"area (0, 0) has no usable SafeRoom tile in its template; it gets no safe house",
                   "the map has no safe house at all; the player starts at (0, 0)"},
                  [](const MapVo& map) {
                    EXPECT_EQ(CountType(map, GenerateMapVoHelper::SAFE_HOUSE_BUILDING_TYPE), 0);
                    EXPECT_EQ(map.player.x, 0);
                    EXPECT_EQ(map.player.y, 0);
                    // The cleared block is 3 x 3 around the player. At the corner (0, 0) only 2 x
                    // 2 of it lies inside the grid, hence 4 tiles.
                    EXPECT_EQ(map.noForgOfWarTileList.size(), 4u);
                    EXPECT_EQ(CountType(map, "Tower"), 1);
                  }},
        LimitCase{"FewerThanTwoNpcTiles", Limits("FewNpcPool.json", "OneMustShowScene.json"), 1, 1,
                  {"the templates hold 1 NPC tiles, the map needs 2; 1 NPC buildings placed"},
                  [](const MapVo& map) {
                    // The single NPC tile, (7, 7), is still used although two are wanted.
                    EXPECT_EQ(CountType(map, GenerateMapVoHelper::NPC_BUILDING_TYPE), 1);
                    EXPECT_TRUE(map.GetBuildingVoAt(7, 7));
                  }},
        // The start area stays empty; the other area's safe house becomes the player's.
        LimitCase{"EmptyBornPool",
                  {.born = "limits/EmptyPool.json"},
                  2,
                  1,
                  {"BornMapPool holds 0 templates", "the start area has no safe house; the one at"},
                  [](const MapVo& map) {
                    // Only the area that is not the start has a template, so there is exactly one
                    // safe house to take over.
                    EXPECT_EQ(CountType(map, GenerateMapVoHelper::SAFE_HOUSE_BUILDING_TYPE), 1);
                    const BuildingVo* start = PlayerSafeHouse(map);
                    ASSERT_TRUE(start);
                    // The player's safe house closes the building list, also when it was taken
                    // from another area.
                    EXPECT_EQ(map.allBuildingVoList.back().get(), start);
                    EXPECT_EQ(map.player.y, start->y);
                    // The player stands left of the house, or right of it when the house is on the
                    // left edge, so the distance is 1 either way.
                    EXPECT_EQ(std::abs(map.player.x - start->x), 1);
                    EXPECT_FALSE(map.isUnderGrayTile(start->x, start->y));
                  }},
        // Two templates for six areas: four areas stay empty.
        LimitCase{"PoolsSmallerThanTheMap",
                  {},
                  3,
                  2,
                  {"holds 2 templates, area (2, 1) needs template 5; the area stays empty"},
                  [](const MapVo& map) {
                    EXPECT_EQ(map.maxTileX, 30);
                    EXPECT_EQ(map.maxTileY, 20);
                    // Areas are numbered down each column: (0, 0) is 0, (0, 1) is 1 and (2, 1) is
                    // 2 * 2 + 1 = 5. Two templates thus fill column 0 alone, where x runs from 0
                    // to 9.
                    for (const auto& vo : map.allBuildingVoList) EXPECT_LT(vo->x, 10) << vo->x;
                    // Holds even if the drawn start area is one of the empty ones, since a safe
                    // house from column 0 then takes its place.
                    EXPECT_TRUE(PlayerSafeHouse(map));
                  }},
        LimitCase{"NoAreas",
                  {},
                  0,
                  2,
                  {"a map of 0 x 2 areas cannot be made; the map is left empty"},
                  [](const MapVo& map) {
                    // One zero dimension is enough to leave the whole map empty, whatever the
                    // other one is.
                    EXPECT_EQ(map.maxTileX, 0);
                    EXPECT_TRUE(map.allBuildingVoList.empty());
                  }}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

using GenerateMapVoBadRowTest = worldmap_test::WorldMapTest;

// Bad rows of a template are skipped with a line each; the good rows still
// make the map. The remaining draws (start area, NPC shuffle of two) have one
// outcome each, so the whole list is known whatever the seed.
TEST_F(GenerateMapVoBadRowTest, BadTemplateRowsAreLoggedAndSkipped) {
  // The seed is arbitrary, as the result below does not depend on it.
  eng::Random::InitState(11);
  worldmap_test::LoadTables(
      {.born = "limits/BadRowsPool.json", .normal = "limits/BadRowsPool.json", .scene = "limits/OneMustShowScene.json"});
  zs::test::LogCapture log;

  GenerateMapVoHelper helper;
  const MapVo map = helper.GenerateMapVo(1, 1);

  // The fragments cover both ends of the range on x and y, an empty key and a tile used twice. For
  // the tile (2, 2) the earlier row wins: the safe house keeps it and the Shop is skipped.
  for (const char* line : {
           "BornMapPool template of area (0, 0), row 1 (\"House\" at 10, 3): tile outside 0..9 x 0..9; skipped",
           "row 2 (\"House\" at 3, -1): tile outside 0..9 x 0..9; skipped",
           "row 3 (\"\" at 4, 4): no key; skipped",
           "row 4 (\"Shop\" at 2, 2): tile already used by an earlier row; skipped",
           "row 6 (\"SafeRoom\" at -1, 0): tile outside",
           "row 8 (\"NPC\" at 0, 10): tile outside",
           "row 10 (\"StoryPlace\" at 9, 12): tile outside",
       }) {
    EXPECT_TRUE(log.Contains(eng::LogType::Error, line)) << line << "\n" << log.Dump();
  }
  // Seven bad rows, seven errors: no row is reported twice and no good row is rejected.
  EXPECT_EQ(log.Count(eng::LogType::Error), 7) << log.Dump();
  // Shop(5,5) is the one building open to mission items, so both end up in it.
  EXPECT_EQ(DescribeBuildings(map),
            (std::vector<std::string>{"Shop(5,5)[MissionItem01,MissionItem03]", "Tower(7,7)", "NPC(6,6)", "NPC(1,1)",
                                      "SafeHouse*(2,2)"}));
  worldmap_test::ExpectSoundMap(map);
}

}  // namespace
