/*
 * Checks the lookups of the workshop table, which holds upgrade levels and sleep options. The
 * fixture loads WorkshopConfig.json into the shared instance before each of its tests, and
 * parameterised suites then run lists of hits and misses against it. A miss must return null or 0
 * and write exactly one log line. The load test at the end does without the fixture: it resets the
 * instance itself and feeds it damaged JSON.
 */
#include "game/data/config/MetaWorkshopConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The base SetUp runs before the file is loaded. The parameterised fixtures below derive from this
// class and so find a filled table without a SetUp of their own.
class MetaWorkshopConfigTest : public ConfigTableTest<MetaWorkshopConfig> {
 protected:
  void SetUp() override {
    ConfigTableTest::SetUp();
    Loaded("WorkshopConfig.json");
  }
  // The const reference lets the tests read the shared instance but not change it.
  static const MetaWorkshopConfig& Table() { return MetaWorkshopConfig::instance(); }
};

// A type without rows is expected to give 0 and a log line. The lookup is case-sensitive, which is
// why "bed" counts as unknown although "Bed" has five rows.
struct MaxLevelCase {
  const char* type;
  int32_t maxLevel;
  bool logs;
};

class MetaWorkshopMaxLevelTest : public MetaWorkshopConfigTest, public ::testing::WithParamInterface<MaxLevelCase> {};

// The result counts rows and doesn't look for the highest level number: Tool has rows for levels
// 1, 2 and 1 again, so it yields 3 although its highest level is 2.
TEST_P(MetaWorkshopMaxLevelTest, IsTheNumberOfRowsOfTheType) {
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetWorkshopMaxLevel(GetParam().type), GetParam().maxLevel);
  if (GetParam().logs) {
    // Asserting the size first stops the test before it reads element 0 of an empty list.
    ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines()[0].text, "Can't get workshop with type: " + std::string(GetParam().type));
  } else {
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

// Bed has levels 1 to 5; Tool has levels 1 and 2 and a second row of level 1.
INSTANTIATE_TEST_SUITE_P(Types, MetaWorkshopMaxLevelTest,
                         ::testing::Values(MaxLevelCase{MetaWorkshopConfig::WORKSHOP_TYPE_BED, 5, false},
                                           MaxLevelCase{MetaWorkshopConfig::WORKSHOP_TYPE_TOOL, 3, false},
                                           MaxLevelCase{MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN, 1, false},
                                           MaxLevelCase{MetaWorkshopConfig::WORKSHOP_TYPE_FOOD, 0, true},
                                           MaxLevelCase{"bed", 0, true}));

TEST_F(MetaWorkshopConfigTest, ALevelRowIsTheFirstOfItsTypeAndLevel) {
  const MetaWorkShopLevelInfo* bed2 = Table().GetWorkshopLevelInfo("Bed", 2);
  ASSERT_NE(bed2, nullptr);
  EXPECT_EQ(bed2->type, "Bed");
  EXPECT_EQ(bed2->level, 2);
  EXPECT_EQ(bed2->timeCost, 1200);
  EXPECT_EQ(bed2->energyCost, 8);
  ASSERT_EQ(bed2->itemCost.size(), 2u);
  EXPECT_EQ(bed2->itemCost[1].metaID, "Item1005");
  EXPECT_EQ(bed2->itemCost[1].num, 1);
  const MetaWorkShopLevelInfo* tool2 = Table().GetWorkshopLevelInfo("Tool", 2);
  ASSERT_NE(tool2, nullptr);
  EXPECT_EQ(tool2->timeCost, 900);
  EXPECT_TRUE(tool2->itemCost.empty());
  // Of the two Tool rows with level 1, the one with timeCost 300 comes first and wins.
  EXPECT_EQ(Table().GetWorkshopLevelInfo("Tool", 1)->timeCost, 300);
  EXPECT_EQ(Table().GetWorkshopLevelInfo("Garden", 1)->itemCost[0].num, 3);
}

struct LevelMiss {
  const char* type;
  int32_t level;
  const char* text;
};

class MetaWorkshopLevelMissTest : public MetaWorkshopConfigTest, public ::testing::WithParamInterface<LevelMiss> {};

// An unknown type and an unknown level have different messages. Food at level 1 logs only the type
// message, so the lookup ends there and doesn't go on to report the level.
TEST_P(MetaWorkshopLevelMissTest, LogsWhatIsMissingAndYieldsNone) {
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetWorkshopLevelInfo(GetParam().type, GetParam().level), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Misses, MetaWorkshopLevelMissTest,
                         ::testing::Values(LevelMiss{"Bed", 6, "Can't get workshop meta with type : Bed level : 6"},
                                           LevelMiss{"Tool", 0, "Can't get workshop meta with type : Tool level : 0"},
                                           LevelMiss{"Food", 1, "Can't get workshop with type: Food"}));

TEST_F(MetaWorkshopConfigTest, ASleepOptionIsTheFirstRowOfItsLevelAndIndex) {
  const MetaWorkshopSleepInfo* sleep = Table().GetSleepInfoByLevelAndIndex(1, 1);
  ASSERT_NE(sleep, nullptr);
  EXPECT_EQ(sleep->level, 1);
  EXPECT_EQ(sleep->index, 1);
  EXPECT_EQ(sleep->gainBloodPercent, 40);
  EXPECT_EQ(sleep->gainEnergyPercent, 100);
  EXPECT_EQ(sleep->hungryCost, 20);
  EXPECT_EQ(sleep->timeCost, 14400);
  EXPECT_EQ(sleep->sleepBuffTime, 7200);
  // These two rows and the one above share a level or an index pairwise, yet give 30, 20 and 40,
  // so both numbers take part in the match.
  EXPECT_EQ(Table().GetSleepInfoByLevelAndIndex(2, 0)->gainBloodPercent, 30);
  EXPECT_EQ(Table().GetSleepInfoByLevelAndIndex(1, 0)->gainBloodPercent, 20);
}

struct SleepMiss {
  int32_t level;
  int32_t index;
};

class MetaWorkshopSleepMissTest : public MetaWorkshopConfigTest, public ::testing::WithParamInterface<SleepMiss> {};

// Level and index are compared as values, so a negative index is an ordinary miss. For level 1 and
// index -1 the text ends in "level: 1 index: -1".
TEST_P(MetaWorkshopSleepMissTest, LogsBothNumbersAndYieldsNone) {
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetSleepInfoByLevelAndIndex(GetParam().level, GetParam().index), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].text, "Can't find meta with level: " + std::to_string(GetParam().level) +
                                     " index: " + std::to_string(GetParam().index));
}

// Level 2 has only option 0; level 0 (a broken bed) has none.
INSTANTIATE_TEST_SUITE_P(Misses, MetaWorkshopSleepMissTest,
                         ::testing::Values(SleepMiss{2, 1}, SleepMiss{0, 0}, SleepMiss{3, 0}, SleepMiss{1, -1}));

// Starts from a reset instance because no fixture prepares one here.
TEST(MetaWorkshopConfigLoadTest, AMemberOfTheWrongTypeStopsTheLoadAndLeavesTheTableEmpty) {
  MetaWorkshopConfig::ResetInstance();
  MetaWorkshopConfig& table = MetaWorkshopConfig::instance();
  EXPECT_THROW(table.Initialize(R"({"levelupInfoList": [{"type": "Bed", "level": 1}],
                                    "sleepInfoList": [{"level": 1, "index": 0, "timeCost": 1.5}]})"),
               ConfigLoadError);
  // The level row in the JSON above is valid and only the later sleep row is faulty, with 1.5 for
  // a whole number. The level list must still be empty, so a failed load leaves no half-filled
  // table.
  EXPECT_TRUE(table.levelupInfoList.empty());
  EXPECT_TRUE(table.sleepInfoList.empty());
  // Catches the line that the lookup on the empty table logs.
  zs::test::LogCapture log;
  EXPECT_EQ(table.GetWorkshopMaxLevel("Bed"), 0);
  // The text "2" is not converted to a number, even inside the nested itemCost list.
  EXPECT_THROW(table.Initialize(R"({"levelupInfoList": [{"type": "Bed", "itemCost": [{"num": "2"}]}], "sleepInfoList": []})"),
               ConfigLoadError);
  // Drops this instance so that later tests don't meet it.
  MetaWorkshopConfig::ResetInstance();
}

}  // namespace
