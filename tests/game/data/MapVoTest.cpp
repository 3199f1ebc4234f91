/*
 * Builds big-map records, sends them through JSON and back, and checks cloning, recovery from
 * damaged saves, clearing of fog tiles and lookups by position. The map's size decides which tiles
 * are accepted, both when reading and when clearing, so the tests set or supply a size before they
 * touch tiles. Fog changes are announced through the notification bus at the end of a frame, so
 * tests that count them must end the frame first.
 */
#include "game/data/records/MapVo.h"

#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/RunMapRecordTest.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace run_map_test;

using Tiles = std::vector<std::pair<int, int>>;

// Turns the cleared tiles into plain pairs, keeping order and duplicates, so one comparison covers
// content and sequence.
Tiles TilesOf(const MapVo& map) {
  Tiles tiles;
  for (const QFIntVector2& t : map.noForgOfWarTileList) tiles.emplace_back(t.x, t.y);
  return tiles;
}

class MapVoTest : public RunMapRecordTest {
 protected:
  // A default map has size 0 x 0 and would treat each tile as outside, so tests that clear fog
  // begin with this one.
  static MapVo Generated() {
    MapVo map;
    map.maxTileX = GlobalConfig::BIG_MAP_TILE_MAX_NUM_X;
    map.maxTileY = GlobalConfig::BIG_MAP_TILE_MAX_NUM_Y;
    return map;
  }
  // Gives each saved member something to lose: two buildings, a boss with changed health, a player
  // position and four cleared tiles. The tiles include both extreme corners, (0, 0) and (29, 19),
  // which must survive the bounds check on a 30 x 20 map.
  static MapVo Populated() {
    MapVo map = Generated();
    map.allBuildingVoList.push_back(MakePopulatedBuilding(4, 7));
    auto npcHouse = std::make_shared<BuildingVo>();
    npcHouse->metaBuildingType = "NPC";
    npcHouse->x = 20;
    npcHouse->y = 15;
    map.allBuildingVoList.push_back(npcHouse);
    auto boss = std::make_shared<BigMapActorVo>();
    boss->x = 25;
    boss->y = 3;
    boss->metaID = "B001";
    boss->bossRemainSleepRoundNum = 3;
    boss->bossVo->blood = 1200;
    boss->isPlayedShowTimeCG = true;
    map.bossList.push_back(boss);
    map.player.x = 5;
    map.player.y = 7;
    map.noForgOfWarTileList = {{4, 7}, {5, 7}, {0, 0}, {29, 19}};
    return map;
  }
  // Reads into a fresh map, which matters because reading appends to the lists instead of
  // replacing them.
  static MapVo Read(const Json& json) {
    MapVo map;
    map.FromJsonObject(json);
    return map;
  }
};

// Comparing text catches any written member that is lost or reordered. The field checks after it
// guard against a member that is dropped on both sides, where the two texts would still agree.
TEST_F(MapVoTest, PopulatedMapRoundTripsToIdenticalText) {
  zs::test::LogCapture log;
  const Json first = Populated().ToJsonObject();
  const MapVo back = Read(first);
  EXPECT_EQ(back.ToJsonObject().dump(), first.dump());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();

  ASSERT_EQ(back.allBuildingVoList.size(), 2u);
  EXPECT_EQ(back.allBuildingVoList[0]->allPassiveCreateStuffList.size(), 6u);
  ASSERT_EQ(back.bossList.size(), 1u);
  EXPECT_EQ(back.bossList[0]->bossVo->blood, 1200);
  EXPECT_EQ(back.player.x, 5);
  EXPECT_EQ(TilesOf(back), (Tiles{{4, 7}, {5, 7}, {0, 0}, {29, 19}}));
  EXPECT_EQ(back.currentEnterBuildVo, nullptr);  // never saved
}

// The lists hold shared pointers, so a plain copy would write the same text while still sharing
// records. Pointer checks cover the building, the boss and the boss's nested bossVo; the edits
// that follow then change the original at several depths, and the copy's text must stay as it was.
TEST_F(MapVoTest, ACloneWritesTheSameAndSharesNoRecord) {
  MapVo map = Populated();
  const std::unique_ptr<MapVo> copy = map.Clone();
  const std::string written = map.ToJsonObject().dump();
  EXPECT_EQ(copy->ToJsonObject().dump(), written);
  ASSERT_EQ(copy->allBuildingVoList.size(), map.allBuildingVoList.size());
  EXPECT_NE(copy->allBuildingVoList[0], map.allBuildingVoList[0]);
  EXPECT_NE(copy->bossList[0], map.bossList[0]);
  EXPECT_NE(copy->bossList[0]->bossVo, map.bossList[0]->bossVo);

  map.allBuildingVoList[0]->allPassiveCreateStuffList.front()->UID = "changed";
  map.allBuildingVoList[0]->dropMissionItemIDList.push_back("Mission09");
  map.bossList[0]->bossVo->blood = 1;
  map.player.x = 6;
  map.noForgOfWarTileList.emplace_back(1, 1);
  EXPECT_EQ(copy->ToJsonObject().dump(), written);
}

// "f" is written before "e", so the order is not alphabetical, and sorting the keys would change
// the saved text.
TEST_F(MapVoTest, WritesMembersInTheSavedOrder) {
  const Json json = Populated().ToJsonObject();
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"a", "b", "c", "d", "f", "e"}));
  EXPECT_EQ(json["e"][0].dump(), R"({"x":4,"y":7})");
  EXPECT_EQ(json["e"][2].dump(), R"({"x":0,"y":0})");
}

// The getter reduces a member to an int, so lists are checked by their length and one table can
// cover members of different types.
struct FallbackCase {
  const char* key;
  std::function<int(const MapVo&)> field;
  int expected;
};

class MapVoFallbackTest : public MapVoTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(MapVoFallbackTest, RemovedKeyGivesTheFallback) {
  Json json = Populated().ToJsonObject();
  json.erase(GetParam().key);
  EXPECT_EQ(GetParam().field(Read(json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MapVoFallbackTest,
    ::testing::Values(
        FallbackCase{"a", [](const MapVo& m) { return static_cast<int>(m.allBuildingVoList.size()); }, 0},
        FallbackCase{"b", [](const MapVo& m) { return static_cast<int>(m.bossList.size()); }, 0},
        FallbackCase{"c", [](const MapVo& m) { return m.maxTileX; }, 0},
        FallbackCase{"d", [](const MapVo& m) { return m.maxTileY; }, 0},
        FallbackCase{"e", [](const MapVo& m) { return static_cast<int>(m.noForgOfWarTileList.size()); }, 0},
        // Without "f" the player's marker keeps the constructor's tile.
        FallbackCase{"f", [](const MapVo& m) { return m.player.x * 100 + m.player.y; }, 0}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string("key_") + info.param.key; });

// Both tiles are inside the 30 x 20 map once the missing component becomes 0, so neither is
// dropped.
TEST_F(MapVoTest, TileWithoutAComponentReadsItAsZero) {
  const MapVo map = Read(Json::parse(R"({"c": 30, "d": 20, "e": [{"x": 3}, {"y": 4}]})"));
  EXPECT_EQ(TilesOf(map), (Tiles{{3, 0}, {0, 4}}));
}

// Tiles and positions recover differently: a bad tile is removed, while a bad building, boss or
// player coordinate becomes 0 and the record stays. Each axis is judged alone, so the building at
// column 35 keeps its row 2.
TEST_F(MapVoTest, DamagedMapDropsOutOfMapTilesAndResetsOutOfMapPositions) {
  zs::test::LogCapture log;
  const MapVo map = Read(Json::parse(ReadFixture("DamagedMap.json")));
  // (30, 0), (-1, 5) and (2, 20) lie outside 30 x 20; the stored duplicate stays.
  EXPECT_EQ(TilesOf(map), (Tiles{{1, 1}, {29, 19}, {1, 1}}));
  ASSERT_EQ(map.allBuildingVoList.size(), 3u);  // the element that is no object is skipped
  EXPECT_EQ(map.allBuildingVoList[0]->x, 4);
  EXPECT_EQ(map.allBuildingVoList[1]->x, 0);  // column 35
  EXPECT_EQ(map.allBuildingVoList[1]->y, 2);
  EXPECT_EQ(map.allBuildingVoList[2]->y, 0);  // row -1
  ASSERT_EQ(map.bossList.size(), 1u);
  EXPECT_EQ(map.bossList[0]->x, 29);
  EXPECT_EQ(map.bossList[0]->y, 0);  // row 20
  EXPECT_EQ(map.player.x, 0);        // column 40
  EXPECT_EQ(map.player.y, 7);
  // Three tiles, the building column and row, the element, the boss row and the player column.
  EXPECT_EQ(log.Count(eng::LogType::Error), 8) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "tile (30, 0) outside the 30 x 20 map, dropped")) << log.Dump();
}

// Two errors are expected: one for the negative width, and one for tile (1, 1), which lies outside
// the resulting 0 x 20 map. The size therefore has to be known before the tiles are checked.
TEST_F(MapVoTest, NegativeMapSizeReadsAsZeroAndKeepsNoTile) {
  zs::test::LogCapture log;
  const MapVo map = Read(Json::parse(R"({"c": -30, "d": 20, "e": [{"x": 1, "y": 1}]})"));
  EXPECT_EQ(map.maxTileX, 0);
  EXPECT_TRUE(map.noForgOfWarTileList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

TEST_F(MapVoTest, EmptyMapRoundTripsQuietly) {
  zs::test::LogCapture log;
  const Json first = MapVo().ToJsonObject();
  EXPECT_EQ(Read(first).ToJsonObject().dump(), first.dump());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// The tile (2, 2) appears twice because reading neither clears the list nor looks for duplicates.
// The player marker is filled in place, but a key missing from its JSON still resets the field, so
// "kept" is lost.
TEST_F(MapVoTest, ReadingAppendsToTheListsAndFillsTheExistingPlayer) {
  MapVo map = Generated();
  map.noForgOfWarTileList.emplace_back(2, 2);
  map.player.metaID = "kept";
  map.FromJsonObject(Json::parse(R"({"c": 30, "d": 20, "f": {"a": 3, "b": 4}, "e": [{"x": 2, "y": 2}]})"));
  EXPECT_EQ(TilesOf(map), (Tiles{{2, 2}, {2, 2}}));
  EXPECT_EQ(map.player.x, 3);
  EXPECT_EQ(map.player.metaID, "");  // "c" missing in the marker
}

struct AroundCase {
  const char* name;
  int x;
  int y;
  Tiles expected;
};

class MapVoAroundTest : public MapVoTest, public ::testing::WithParamInterface<AroundCase> {};

// The order is fixed: column offsets 0, +1, -1, and within each column the row offsets 0, +1, -1,
// with tiles off the map left out. At (29, 19), row 20 and column 30 fall away, leaving (29, 19),
// (29, 18), (28, 19), (28, 18). At (40, 40) the whole block is outside, so nothing is cleared.
TEST_P(MapVoAroundTest, ClearsTheBlockInsideTheMapInItsOrder) {
  MapVo map = Generated();
  map.MarkTileAroundNoForgOfWar(GetParam().x, GetParam().y);
  EXPECT_EQ(TilesOf(map), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MapVoAroundTest,
    ::testing::Values(AroundCase{"farCorner", 29, 19, {{29, 19}, {29, 18}, {28, 19}, {28, 18}}},
                      AroundCase{"origin", 0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
                      AroundCase{"inside", 5, 5,
                                 {{5, 5}, {5, 6}, {5, 4}, {6, 5}, {6, 6}, {6, 4}, {4, 5}, {4, 6}, {4, 4}}},
                      AroundCase{"outside", 40, 40, {}}),
    [](const ::testing::TestParamInfo<AroundCase>& info) { return std::string(info.param.name); });

// Five clears share one notice, so listeners react once per frame however many tiles change. The
// later calls hit a tile already clear or off the map; they add no tile and must queue no notice,
// so the count stays at 1 after another frame.
TEST_F(MapVoTest, ClearingSeveralTilesInOneFrameAnnouncesOnceAtTheEnd) {
  BusCounter changes(NotifyConfig::BIG_MAP_FOG_VO_CHANGE);
  MapVo map = Generated();
  for (int x = 0; x < 5; ++x) map.MarkTileNoForgOfWar(x, 3);
  EXPECT_EQ(changes.count(), 0);  // deferred
  EndFrame();
  EXPECT_EQ(changes.count(), 1);

  map.MarkTileNoForgOfWar(2, 3);   // already clear
  map.MarkTileNoForgOfWar(30, 3);  // outside
  map.MarkTileNoForgOfWar(-1, 3);
  EndFrame();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(map.noForgOfWarTileList.size(), 5u);
}

// A tile is under fog when it is absent from the cleared list: (5, 7) is listed and (6, 7) is not.
// Looking up (15, 20) guards against swapped coordinates, as the NPC building stands at (20, 15).
TEST_F(MapVoTest, FogAndBuildingLookups) {
  MapVo map = Populated();
  EXPECT_FALSE(map.isUnderGrayTile(5, 7));
  EXPECT_TRUE(map.isUnderGrayTile(6, 7));
  EXPECT_EQ(map.GetBuildingVoAt(20, 15), map.allBuildingVoList[1]);
  EXPECT_EQ(map.GetBuildingVoAt(15, 20), nullptr);

  // Two buildings may share a tile; the lookup walks the list in order, so the earlier entry wins.
  auto second = std::make_shared<BuildingVo>();
  second->x = 20;
  second->y = 15;
  map.allBuildingVoList.push_back(second);
  EXPECT_EQ(map.GetBuildingVoAt(20, 15), map.allBuildingVoList[1]);  // the first one standing there
}

}  // namespace
