/*
 * Runs the path search over small text maps and checks the routes it returns. A test builds an
 * engine that answers which tiles can be walked and what they score, then searches in one of three
 * ways: a whole search that returns its result at once, an agent ticked by hand, or a sliced
 * search that reports through a callback as frames are stepped. Whole and sliced searches must
 * agree on the route. The engine is handed over by pointer, so it has to stay alive until its
 * search has reported. Sliced searches also need a QFPathFind component in the scene, which their
 * fixture adds.
 */
#include "game/framework/QFPathFind.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "game/framework/QFPathFindAgent.h"
#include "game/framework/QFPathFindBasic.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using SearchType = QFPathFindBasic::TILE_SERACH_TYPE;

// A map drawn as rows of text, row 0 at y = 0: '#' wall, anything else floor.
// Tiles outside the rows are not walkable. Score: Euclidean distance to the
// end times 100, as the world map scores its tiles.
class GridEngine : public QFPathFindBasic {
 public:
  GridEngine(std::vector<std::string> rows, SearchType type) : mRows(std::move(rows)), mType(type) {}

  void GetTileProperty(int tileX, int tileY, const QFPathFindNode&, const QFPathFindNode& end, bool& isWalkable,
                       int& score) override {
    // Counted so that a test can tell a search that scored no tile from one that looked around and
    // then failed.
    ++propertyCalls;
    isWalkable = isTileWalkable(tileX, tileY);
    // The cast drops the fraction: tile (0, 0) with the end at (2, 2) is 2.828 away and scores
    // 282. The end itself scores 0.
    score = static_cast<int>(std::hypot(tileX - end.x, tileY - end.y) * 100.0);
  }
  bool isTileWalkable(int tileX, int tileY) override {
    // The row is checked before the column because the column check reads mRows[tileY]. Rows may
    // differ in length, as the width is taken from the row itself.
    if (tileY < 0 || tileY >= static_cast<int>(mRows.size())) return false;
    if (tileX < 0 || tileX >= static_cast<int>(mRows[tileY].size())) return false;
    return mRows[tileY][tileX] != '#';
  }
  SearchType GetTileSerachType() override { return mType; }

  int propertyCalls = 0;

 private:
  std::vector<std::string> mRows;
  SearchType mType;
};

// Every tile of the plane is floor except a ring around (0, 0): an endless
// search unless something bounds it.
class EndlessEngine : public QFPathFindBasic {
 public:
  void GetTileProperty(int tileX, int tileY, const QFPathFindNode&, const QFPathFindNode&, bool& isWalkable,
                       int& score) override {
    isWalkable = isTileWalkable(tileX, tileY);
    score = 1;
  }
  // The larger of the two distances is 1 for exactly the eight tiles around (0, 0), so not even a
  // diagonal step gets through. (0, 0) itself has distance 0 and is floor, which makes it an
  // acceptable end that can't be reached from outside.
  bool isTileWalkable(int tileX, int tileY) override { return std::max(std::abs(tileX), std::abs(tileY)) != 1; }
};

// Checks a route step by step against the engine's rules.
void ExpectValidRoute(const QFPathFindResult& result, GridEngine& engine, SearchType type, QFIntVector2 start,
                      QFIntVector2 end) {
  // A failed ASSERT leaves only this helper and the calling test goes on. Both checks must come
  // first, since front() and back() need a route that isn't empty.
  ASSERT_TRUE(result.isHavePath);
  ASSERT_FALSE(result.paths.empty());
  EXPECT_EQ(result.paths.front(), start);
  EXPECT_EQ(result.paths.back(), end);
  std::set<std::pair<int, int>> seen;
  for (size_t i = 0; i < result.paths.size(); ++i) {
    const QFIntVector2& tile = result.paths[i];
    EXPECT_TRUE(tile.isInit);
    EXPECT_TRUE(engine.isTileWalkable(tile.x, tile.y)) << "wall at step " << i;
    // insert() reports false in second when the tile is already in the set, so a loop in the route
    // fails here.
    EXPECT_TRUE(seen.insert({tile.x, tile.y}).second) << "tile visited twice at step " << i;
    if (i == 0) continue;
    const QFIntVector2& from = result.paths[i - 1];
    const int dx = tile.x - from.x;
    const int dy = tile.y - from.y;
    // A step may change each coordinate by one at most and must change at least one of them, so
    // standing still fails as well.
    EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0)) << "jump at step " << i;
    if (type == SearchType::FOUR_DIRECTION) {
      EXPECT_EQ(std::abs(dx) + std::abs(dy), 1) << "diagonal at step " << i;
    }
    if (type == SearchType::EIGHT_DIRECTION_FIX_CORNER && dx != 0 && dy != 0) {
      // Both tiles beside a diagonal must be floor. On the map {".#", ".."} a step from (0, 0) to
      // (1, 1) fails, because (1, 0) is a wall.
      EXPECT_TRUE(engine.isTileWalkable(from.x + dx, from.y) && engine.isTileWalkable(from.x, from.y + dy))
          << "corner cut at step " << i;
    }
  }
}

struct RouteCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* label;
  std::vector<std::string> rows;
  SearchType type;
  QFIntVector2 start;
  QFIntVector2 end;
  bool isHavePath;
  // Left empty where several routes may be valid; such cases are held only to the rules in
  // ExpectValidRoute.
  std::vector<QFIntVector2> exactRoute;  // checked when not empty
};

class QFPathFindRouteTest : public FrameworkTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(QFPathFindRouteTest, FindsARouteThatFollowsTheRules) {
  const RouteCase& param = GetParam();
  GridEngine engine(param.rows, param.type);
  const QFPathFindResult result =
      QFPathFind::FindPath(param.start.x, param.start.y, param.end.x, param.end.y, &engine);
  EXPECT_EQ(result.isHavePath, param.isHavePath) << result.ToString();
  if (!param.isHavePath) {
    // A failed search must not hand out a partial route.
    EXPECT_TRUE(result.paths.empty());
    return;
  }
  ExpectValidRoute(result, engine, param.type, param.start, param.end);
  if (!param.exactRoute.empty()) {
    EXPECT_EQ(result.paths, param.exactRoute) << result.ToString();
  }
}

const std::vector<std::string> kOpen3x3 = {"...", "...", "..."};
// A wall across x = 2 with one gap at y = 3.
const std::vector<std::string> kWallWithGap = {"..#...", "..#...", "..#...", "......", "..#...", "..#..."};
// The end (4, 2) sits in a closed room.
const std::vector<std::string> kClosedRoom = {"......", "...###", "...#.#", "...###", "......"};

// The small maps pin the exact route where the search type decides it. On {".#", ".."} plain eight
// directions step straight from (0, 0) to (1, 1), while the corner-fixing type goes by (0, 1). In
// the four-direction tie, (1, 0) and (0, 1) are both one tile from the end and score 100. The
// cases without a path cover a closed room, an end on a wall and a start outside the map.
INSTANTIATE_TEST_SUITE_P(
    Table, QFPathFindRouteTest,
    ::testing::Values(
        RouteCase{"StartIsEnd", kOpen3x3, SearchType::EIGHT_DIRECTION, {1, 1}, {1, 1}, true, {{1, 1}}},
        RouteCase{"EightDirectionsGoesDiagonal", kOpen3x3, SearchType::EIGHT_DIRECTION, {0, 0}, {2, 2}, true,
                  {{0, 0}, {1, 1}, {2, 2}}},
        // Equal scores: the neighbour found first, (x + 1, y), wins.
        RouteCase{"FourDirectionsTieTakesXFirst", kOpen3x3, SearchType::FOUR_DIRECTION, {0, 0}, {1, 1}, true,
                  {{0, 0}, {1, 0}, {1, 1}}},
        RouteCase{"FixCornerWalksAroundACorner", {".#", ".."}, SearchType::EIGHT_DIRECTION_FIX_CORNER, {0, 0},
                  {1, 1}, true, {{0, 0}, {0, 1}, {1, 1}}},
        RouteCase{"EightDirectionsMayCutTheCorner", {".#", ".."}, SearchType::EIGHT_DIRECTION, {0, 0}, {1, 1},
                  true, {{0, 0}, {1, 1}}},
        RouteCase{"FourDirectionsThroughTheGap", kWallWithGap, SearchType::FOUR_DIRECTION, {0, 0}, {5, 0}, true,
                  {}},
        RouteCase{"EightDirectionsThroughTheGap", kWallWithGap, SearchType::EIGHT_DIRECTION, {0, 5}, {5, 5}, true,
                  {}},
        RouteCase{"FixCornerThroughTheGap", kWallWithGap, SearchType::EIGHT_DIRECTION_FIX_CORNER, {0, 0}, {5, 5},
                  true, {}},
        RouteCase{"ClosedRoomFourDirections", kClosedRoom, SearchType::FOUR_DIRECTION, {0, 0}, {4, 2}, false, {}},
        RouteCase{"ClosedRoomEightDirections", kClosedRoom, SearchType::EIGHT_DIRECTION, {0, 0}, {4, 2}, false,
                  {}},
        RouteCase{"EndOnAWall", kWallWithGap, SearchType::EIGHT_DIRECTION, {0, 0}, {2, 0}, false, {}},
        RouteCase{"StartOutsideTheMap", kOpen3x3, SearchType::EIGHT_DIRECTION, {-1, 0}, {2, 2}, false, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.label); });

class QFPathFindTest : public FrameworkTest {};

// The base engine is used as it is, with no map behind it, and the end has a negative y. Only the
// ends and the step size are checked, so the test doesn't depend on which route is chosen.
TEST_F(QFPathFindTest, BaseEngineFindsARouteOfSingleSteps) {
  QFPathFindBasic engine;
  const QFPathFindResult result = QFPathFind::FindPath(0, 0, 4, -3, &engine);
  ASSERT_TRUE(result.isHavePath);
  EXPECT_EQ(result.paths.front(), QFIntVector2(0, 0));
  EXPECT_EQ(result.paths.back(), QFIntVector2(4, -3));
  for (size_t i = 1; i < result.paths.size(); ++i) {
    const int dx = std::abs(result.paths[i].x - result.paths[i - 1].x);
    const int dy = std::abs(result.paths[i].y - result.paths[i - 1].y);
    EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "at step " << i;
  }
}

// The end (2, 1) is a wall. The first tick must already report that the search is over, with no
// tile scored and no node expanded, not even the start.
TEST_F(QFPathFindTest, RejectedEndGivesNoPathWithoutExpanding) {
  GridEngine engine({"...", "..#"}, SearchType::EIGHT_DIRECTION);
  QFPathFindAgent agent;
  agent.Reset(&engine, {0, 0}, {2, 1});
  QFPathFindResult result;
  EXPECT_TRUE(agent.TickSearch(result));
  EXPECT_FALSE(result.isHavePath);
  EXPECT_EQ(engine.propertyCalls, 0);
  EXPECT_EQ(agent.GetExpandNodeNum(), 0);
}

// The end is floor, so unlike an end on a wall it is accepted, and the search fails only once it
// has run out of tiles.
TEST_F(QFPathFindTest, UnreachableEndClosesEveryReachableTile) {
  GridEngine engine(kClosedRoom, SearchType::FOUR_DIRECTION);
  QFPathFindAgent agent;
  agent.Reset(&engine, {0, 0}, {4, 2});
  QFPathFindResult result;
  while (!agent.TickSearch(result)) {
  }
  EXPECT_FALSE(result.isHavePath);
  // The map has 6 x 5 = 30 tiles. Taken off are the 8 wall tiles and the one floor tile inside the
  // room, which leaves 21, the start included.
  EXPECT_EQ(agent.GetExpandNodeNum(), 30 - 9);  // the floor tiles outside the room
}

TEST_F(QFPathFindTest, SearchGivesUpAfterTheExpansionBound) {
  EndlessEngine engine;
  QFPathFindAgent agent;
  agent.Reset(&engine, {5, 5}, {0, 0});
  QFPathFindResult result;
  // Counts only the ticks that returned false. The tick that gives up returns true and isn't
  // counted, so the number equals the full slices that fit into the bound.
  int slices = 0;
  while (!agent.TickSearch(result)) ++slices;
  EXPECT_FALSE(result.isHavePath);
  EXPECT_EQ(agent.GetExpandNodeNum(), QFPathFindAgent::MAX_SEARCH_NODE_NUM);
  EXPECT_EQ(slices, QFPathFindAgent::MAX_SEARCH_NODE_NUM / QFPathFindAgent::EACH_TICK_SEARCH_NODE_NUM);
  // The whole search has to obey the bound too, or this call would not return.
  EXPECT_FALSE(QFPathFind::FindPath(5, 5, 0, 0, &engine).isHavePath);
}

// A search that fails, with its end on the wall at (2, 0), runs between two equal ones. State left
// behind by an earlier search would show up as a different second route.
TEST_F(QFPathFindTest, AgentIsReusableAfterASearch) {
  GridEngine engine(kWallWithGap, SearchType::EIGHT_DIRECTION_FIX_CORNER);
  const QFPathFindResult first = QFPathFind::FindPath(0, 0, 5, 5, &engine);
  const QFPathFindResult unreachable = QFPathFind::FindPath(0, 0, 2, 0, &engine);
  const QFPathFindResult again = QFPathFind::FindPath(0, 0, 5, 5, &engine);
  EXPECT_FALSE(unreachable.isHavePath);
  EXPECT_EQ(first.paths, again.paths);
}

// A straight corridor of length + 1 tiles, from (0, 0) to (length, 0).
std::vector<std::string> Corridor(int length) { return {std::string(static_cast<size_t>(length) + 1, '.')}; }

class QFPathFindSlicedTest : public FrameworkTest {
 protected:
  // The component on this object is what advances sliced searches when frames are stepped; without
  // it no callback would fire.
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::GameObject::Create("PathFind")->AddComponent<QFPathFind>();
  }

  // Frames until the callback fires (0 if it never does within limit).
  int FramesUntilResult(QFPathFindBasic& engine, int endX, int endY, QFPathFindResult& out, int limit = 10) {
    bool done = false;
    // The lambda writes to locals by reference, and the loop below steps frames while they are
    // still in scope. Frames count from 1, which keeps 0 free to mean that no result came.
    QFPathFind::FindPath(0, 0, endX, endY, &engine, [&](const QFPathFindResult& result) {
      done = true;
      out = result;
    });
    for (int frame = 1; frame <= limit; ++frame) {
      zs::test::StepFrames(1);
      if (done) return frame;
    }
    return 0;
  }
};

TEST_F(QFPathFindSlicedTest, ReportsAfterFiftyExpansionsPerFrame) {
  struct Case {
    int expansions;
    int frame;
  };
  // The end is recognised at the start of the pass after it was picked, so
  // picking it in a slice's last pass reports in the next slice.
  for (const Case& c : {Case{10, 1}, Case{49, 1}, Case{50, 2}, Case{99, 2}, Case{100, 3}, Case{120, 3}}) {
    GridEngine engine(Corridor(c.expansions), SearchType::FOUR_DIRECTION);
    QFPathFindResult result;
    EXPECT_EQ(FramesUntilResult(engine, c.expansions, 0, result), c.frame) << c.expansions << " expansions";
    EXPECT_TRUE(result.isHavePath);
    EXPECT_EQ(result.paths.size(), static_cast<size_t>(c.expansions) + 1);
  }
}

TEST_F(QFPathFindSlicedTest, SlicedSearchGivesTheSameResultAsTheWholeSearch) {
  const std::vector<std::string> rows = {
      "..............................", ".......#......................", ".......#.....#####............",
      ".......#.........#............", "..#####.........#.....####....", ".................#.......#....",
      "........######..#.......#.....", "..............#.........#.....", "..............#####...........",
      "..............................",
  };
  for (SearchType type :
       {SearchType::FOUR_DIRECTION, SearchType::EIGHT_DIRECTION, SearchType::EIGHT_DIRECTION_FIX_CORNER}) {
    GridEngine engine(rows, type);
    const QFPathFindResult whole = QFPathFind::FindPath(0, 0, 29, 9, &engine);
    QFPathFindResult sliced;
    // A result that never came would leave sliced at its default, so the test stops here instead
    // of comparing it.
    ASSERT_GT(FramesUntilResult(engine, 29, 9, sliced), 0);
    EXPECT_EQ(sliced.isHavePath, whole.isHavePath);
    EXPECT_EQ(sliced.paths, whole.paths) << sliced.ToString() << whole.ToString();
  }
}

// The short search needs 10 expansions and ends in frame 1 although the long one was started
// first, so they don't share one budget of 50. The long search does 50 of its 70 in frame 1 and
// ends in frame 2. The search started inside the callback also reports in frame 2, after the long
// one.
TEST_F(QFPathFindSlicedTest, SearchesRunSideBySideAndCallbacksMayStartMore) {
  GridEngine shortRoad(Corridor(10), SearchType::FOUR_DIRECTION);
  GridEngine longRoad(Corridor(70), SearchType::FOUR_DIRECTION);
  std::vector<std::string> order;
  QFPathFind::FindPath(0, 0, 70, 0, &longRoad, [&](const QFPathFindResult&) { order.push_back("long"); });
  QFPathFind::FindPath(0, 0, 10, 0, &shortRoad, [&](const QFPathFindResult&) {
    order.push_back("short");
    QFPathFind::FindPath(0, 0, 5, 0, &shortRoad, [&](const QFPathFindResult&) { order.push_back("chained"); });
  });
  zs::test::StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"short"}));
  zs::test::StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"short", "long", "chained"}));
}

// Uses no fixture and resets the process first, so no QFPathFind component exists. The request
// must leave one error in the log and never call back.
TEST(QFPathFindNoRunnerTest, SlicedSearchWithoutTheComponentIsLogged) {
  eng::ResetProcess();
  zs::test::LogCapture capture;
  GridEngine engine(Corridor(3), SearchType::FOUR_DIRECTION);
  bool called = false;
  QFPathFind::FindPath(0, 0, 3, 0, &engine, [&](const QFPathFindResult&) { called = true; });
  zs::test::StepFrames(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(capture.Count(eng::LogType::Error), 1) << capture.Dump();
}

// The x, y constructor sets isInit and filling the fields by hand doesn't, yet the two vectors
// compare equal. The hash of (3, 4) is 192 ^ 4 = 196, and swapping x and y makes a different
// vector.
TEST(QFIntVector2Test, EqualityIgnoresIsInitAndHashShiftsX) {
  QFIntVector2 unset;
  unset.x = 3;
  unset.y = 4;
  EXPECT_FALSE(unset.isInit);
  EXPECT_TRUE(QFIntVector2(3, 4).isInit);
  EXPECT_EQ(unset, QFIntVector2(3, 4));
  EXPECT_TRUE(unset.Equals(QFIntVector2(3, 4)));
  EXPECT_NE(QFIntVector2(4, 3), QFIntVector2(3, 4));
  EXPECT_EQ(QFIntVector2(3, 4).GetHashCode(), (3 << 6) ^ 4);
  EXPECT_EQ(QFIntVector2(-1, 0).GetHashCode(), -64);
}

TEST(QFPathFindResultTest, ToStringListsEveryStep) {
  QFPathFindResult result;
  EXPECT_EQ(result.ToString(), "IsHavePath: False\n");
  result.isHavePath = true;
  result.paths = {{0, 0}, {1, -2}};
  EXPECT_EQ(result.ToString(), "IsHavePath: True\nStep 0:   ( 0 , 0 )\nStep 1:   ( 1 , -2 )\n");
}

}  // namespace
