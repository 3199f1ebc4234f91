/*
 * Checks the actor attribute table as a whole, then a sample of its rows value by value, and
 * finally how a failed lookup behaves. The table is used straight after a process reset with no
 * load call, so its rows must be present as soon as the instance is first asked for.
 */
#include "game/data/config/MetaActorAttributeFacade.h"

#include "engine/core/ProcessReset.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Resetting on both sides gives each test a new table and leaves no singleton behind for the tests
// of other suites.
class MetaActorAttributeFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

// The set's insert reports false for an id it already holds, which names the duplicate in the
// failure. The first and last ids pin the two ends of the list, so rows added outside them or
// moved there show up even when the count still fits.
TEST_F(MetaActorAttributeFacadeTest, HasSixtyNineRowsWithDistinctIdsAllDrawnFacingRight) {
  const auto& rows = MetaActorAttributeFacade::instance().GetAllMetaList();
  EXPECT_EQ(rows.size(), 69u);
  std::set<std::string> ids;
  for (const auto& row : rows) {
    EXPECT_TRUE(ids.insert(row.metaID).second) << "duplicate " << row.metaID;
    EXPECT_EQ(row.originalFaceTo, MetaActorAttributeData::RIGHT) << row.metaID;
  }
  EXPECT_EQ(rows.front().metaID, "Coach");
  EXPECT_EQ(rows.back().metaID, "B005a");
}

TEST_F(MetaActorAttributeFacadeTest, RowsCarryTheirValues) {
  // The rows below fill these floats by position, so the member order must stay speed, hit range,
  // chase, view, attack.
  struct Case {
    const char* id;
    float moveSpeed, hitPhysicTestRange, chaseRange, viewRange, attackRange;
  };
  const Case cases[] = {
      {"Coach", 2.5f, 0.45f, 0, 0, 0},
      {"David", 2.5f, 0.45f, 0, 0, 0},
      {"RedGril", 3, 0.45f, 0, 0, 0},
      {"NPC01", 2.4f, 0.45f, 10, 5, 4},
      {"NPC07", 2.4f, 0.45f, 10, 5, 1},
      {"NPC09", 2.4f, 0.45f, 10, 5, 4},
      {"NPC14", 2.4f, 0.45f, 10, 5, 1},
      {"NPC15", 2.4f, 0.45f, 7, 5, 8},
      {"NPC18", 2.4f, 0.45f, 10, 5, 1},
      {"Z001", 1.5f, 0.45f, 10, 5, 1.5f},
      {"Z005", 2.8f, 0.29f, -1, 2, 1.5f},
      {"Z011", 1.1f, 0.45f, 10, 10, 8},
      {"Z012", 3, 0.45f, 20, 4, 1.5f},
      {"Z015", 2.8f, 0.29f, -1, 2, 1.5f},
      {"Z017", 2.8f, 0.29f, -1, 2, 1.5f},
      {"Z018", 1.8f, 0.45f, 15, 7, 5},
      {"Z021", 1.2f, 0.45f, 10, 5, 1.6f},
      {"Z022", 3.2f, 0.45f, -1, 5, 1.5f},
      {"FZ002", 1.5f, 0.45f, -1, 20, 1.5f},
      {"FZ005", 2.8f, 0.29f, -1, 20, 1.5f},
      {"FZ011", 1.1f, 0.45f, -1, 20, 8},
      {"FZ014", 3, 0.45f, -1, 20, 1.5f},
      {"B001", 0.8f, 0.45f, -1, 20, 1.5f},
      {"B004", 1.5f, 0.45f, -1, 20, 3},
      {"B006", 1.5f, 0.45f, -1, 20, 1.5f},
      {"B007", 1.9f, 0.45f, -1, 20, 1.8f},
      {"B001a", 0.9f, 0.45f, -1, 20, 1.5f},
      {"B003a", 1.7f, 0.45f, -1, 20, 1.5f},
      {"B004a", 1.7f, 0.45f, -1, 20, 3},
      {"B005a", 1.7f, 0.45f, -1, 20, 1.5f},
  };
  for (const Case& c : cases) {
    const MetaActorAttributeData* row = MetaActorAttributeFacade::instance().GetMetaByID(c.id);
    // Stops at the first missing row, as the comparisons after it dereference the pointer.
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_FLOAT_EQ(row->moveSpeed, c.moveSpeed) << c.id;
    EXPECT_FLOAT_EQ(row->hitPhysicTestRange, c.hitPhysicTestRange) << c.id;
    EXPECT_FLOAT_EQ(row->chaseRange, c.chaseRange) << c.id;
    EXPECT_FLOAT_EQ(row->viewRange, c.viewRange) << c.id;
    EXPECT_FLOAT_EQ(row->attackRange, c.attackRange) << c.id;
  }
}

// "coach" misses although "Coach" has a row, so lookups are case sensitive. The other ids resemble
// existing ones, which rules out matching by prefix or nearest id. The capture is created anew for
// each id, so exactly one line is expected per miss, and its text is compared character for
// character.
TEST_F(MetaActorAttributeFacadeTest, IdWithoutARowLogsTheErrorAndGivesNothing) {
  for (const char* id : {"B008", "B006a", "Z023", "coach"}) {
    zs::test::LogCapture log;
    EXPECT_EQ(MetaActorAttributeFacade::instance().GetMetaByID(id), nullptr) << id;
    ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
    EXPECT_EQ(log.lines()[0].text, std::string("StfbOowPvguobNQb : ") + id);
  }
}

}  // namespace
