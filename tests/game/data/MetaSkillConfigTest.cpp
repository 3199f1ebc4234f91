/*
 * Checks the skill table: lookup by id, highest level, level-up cost, effect value and chip value.
 * The fixture loads the JSON rows before each test, and the tests query them through Table().
 * Levels count from 1 while the lists count from 0, so a value for level n is read at index n - 1.
 * Skill01 is a special case that has one level and gives 0 for cost and effect. Level 0 gives 0
 * silently, whereas a level or id outside the table gives 0 with an error line.
 */
#include "game/data/config/MetaSkillConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MetaSkillConfigTest : public ConfigTableTest<MetaSkillConfig> {
 protected:
  void SetUp() override {
    ConfigTableTest::SetUp();
    Loaded("SkillConfig.json");
  }
  // Asks for the instance on each call instead of keeping a reference, so it also works in the
  // test that resets the instance midway.
  static const MetaSkillConfig& Table() { return MetaSkillConfig::instance(); }
};

TEST_F(MetaSkillConfigTest, TheFirstSkillOfAnIdIsFoundAndAMissIsSilent) {
  const MetaSkill* skill = Table().GetSkillMeta("Skill02");
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->effectType, MetaSkill::EFFECT_TYPE_MORE_BLOOD);
  EXPECT_EQ(skill->effectValueList, (std::vector<int32_t>{30, 50, 80}));
  EXPECT_EQ(skill->levelUpChipCostList, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(skill->turnChipValue, 7);
  zs::test::LogCapture log;
  // Unlike the value getters, this lookup logs nothing on a miss, so callers can use it to test
  // whether a skill exists.
  EXPECT_EQ(Table().GetSkillMeta("Skill09"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

struct MaxLevelCase {
  const char* id;
  int32_t maxLevel;
};

class MetaSkillMaxLevelTest : public MetaSkillConfigTest, public ::testing::WithParamInterface<MaxLevelCase> {};

// Each cost pays for one step up from level 1. Skill02 has the costs 10 and 20, so its highest
// level is 2 + 1 = 3.
TEST_P(MetaSkillMaxLevelTest, IsOneMoreThanTheLevelUpCosts) {
  EXPECT_EQ(Table().GetSkillMaxLevel(GetParam().id), GetParam().maxLevel);
}

// Skill01's row has two costs, but the default skill never has levels.
INSTANTIATE_TEST_SUITE_P(Skills, MetaSkillMaxLevelTest,
                         ::testing::Values(MaxLevelCase{"Skill01", 1}, MaxLevelCase{"Skill02", 3},
                                           MaxLevelCase{"Skill03", 1}));

// The level is the current one, so the chip cost is the price of leaving it for the next level.
struct LevelValueCase {
  const char* id;
  int32_t level;
  int32_t chipCost;
  int32_t effectValue;
};

class MetaSkillLevelValueTest : public MetaSkillConfigTest, public ::testing::WithParamInterface<LevelValueCase> {};

TEST_P(MetaSkillLevelValueTest, ValuesAreReadAtLevelMinusOne) {
  const LevelValueCase& c = GetParam();
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetLevelUpChipCost(c.id, c.level), c.chipCost);
  EXPECT_EQ(Table().GetEffectValue(c.id, c.level), c.effectValue);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

// For Skill02, level 1 reads index 0 of both lists, giving 10 and 30, and level 2 reads index 1,
// giving 20 and 50. Level 0 is answered before the id matters, as the silent 0 for the unknown
// Skill09 shows.
INSTANTIATE_TEST_SUITE_P(Levels, MetaSkillLevelValueTest,
                         ::testing::Values(LevelValueCase{"Skill02", 0, 0, 0}, LevelValueCase{"Skill02", 1, 10, 30},
                                           LevelValueCase{"Skill02", 2, 20, 50},
                                           LevelValueCase{"Skill01", 0, 0, 0}, LevelValueCase{"Skill01", 1, 0, 0},
                                           LevelValueCase{"Skill01", 3, 0, 0}, LevelValueCase{"Skill09", 0, 0, 0}));

// Skill02 has three effect values but two costs. Level 3 means index 2, which is 80 in the first
// list and past the end of the second, so the cost is 0 with an error.
TEST_F(MetaSkillConfigTest, TheHighestLevelHasAnEffectValueButNoLevelUpCost) {
  EXPECT_EQ(Table().GetEffectValue("Skill02", 3), 80);
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetLevelUpChipCost("Skill02", 3), 0);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
}

struct TurnChipCase {
  const char* id;
  int32_t chips;
};

class MetaSkillTurnChipTest : public MetaSkillConfigTest, public ::testing::WithParamInterface<TurnChipCase> {};

TEST_P(MetaSkillTurnChipTest, IsTheRowsTurnChipValue) {
  EXPECT_EQ(Table().GetSkillTurnChipNum(GetParam().id), GetParam().chips);
}

INSTANTIATE_TEST_SUITE_P(Skills, MetaSkillTurnChipTest,
                         ::testing::Values(TurnChipCase{"Skill01", 4}, TurnChipCase{"Skill02", 7},
                                           TurnChipCase{"Skill03", 2}));

// The callers never ask for these; they must not read outside the lists.
struct OutOfTableCase {
  const char* id;
  int32_t level;
};

class MetaSkillOutOfTableTest : public MetaSkillConfigTest, public ::testing::WithParamInterface<OutOfTableCase> {};

TEST_P(MetaSkillOutOfTableTest, GivesZeroWithAnErrorLine) {
  const OutOfTableCase& c = GetParam();
  zs::test::LogCapture log;
  EXPECT_EQ(Table().GetLevelUpChipCost(c.id, c.level), 0);
  EXPECT_EQ(Table().GetEffectValue(c.id, c.level), 0);
  // One error for each of the two calls above.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

// Skill02 at level 4 would read index 3, past the end of both lists. Skill09 has no row at all,
// and at level 1 that is an error, unlike at level 0.
INSTANTIATE_TEST_SUITE_P(Cases, MetaSkillOutOfTableTest,
                         ::testing::Values(OutOfTableCase{"Skill02", 4}, OutOfTableCase{"Skill03", 2},
                                           OutOfTableCase{"Skill09", 1}));

TEST_F(MetaSkillConfigTest, AnUnknownSkillHasNoLevelsAndNoChips) {
  zs::test::LogCapture log;
  // The result 0 sets an unknown skill apart from a known one, whose highest level is at least 1.
  EXPECT_EQ(Table().GetSkillMaxLevel("Skill09"), 0);
  EXPECT_EQ(Table().GetSkillTurnChipNum("Skill09"), 0);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't find skill meta with ID: Skill09")) << log.Dump();
  EXPECT_EQ(log.Count(eng::LogType::Error), 2);
}

TEST_F(MetaSkillConfigTest, TheDefaultSkillNeedsNoRow) {
  // The fixture has already loaded the table, so a fresh instance is needed to take the empty
  // list.
  MetaSkillConfig::ResetInstance();
  MetaSkillConfig::instance().Initialize(R"({"skillList": []})");
  zs::test::LogCapture log;
  // Skill01 is recognised by its id before a row is looked for, so even an empty table answers
  // without an error.
  EXPECT_EQ(Table().GetSkillMaxLevel("Skill01"), 1);
  EXPECT_EQ(Table().GetLevelUpChipCost("Skill01", 1), 0);
  EXPECT_EQ(Table().GetEffectValue("Skill01", 1), 0);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST(MetaSkillConfigLoadTest, AValueListOfTheWrongTypeStopsTheLoadAndLeavesTheTableEmpty) {
  MetaSkillConfig::ResetInstance();
  MetaSkillConfig& table = MetaSkillConfig::instance();
  // The value 1.5 is a number but not an integer, and it must be refused rather than rounded. The
  // valid Skill02 row before it must not be kept either.
  EXPECT_THROW(table.Initialize(R"({"skillList": [{"ID": "Skill02"}, {"ID": "Skill03", "effectValueList": [1.5]}]})"),
               ConfigLoadError);
  EXPECT_TRUE(table.skillList.empty());
  // A single number is not accepted as a list with one element.
  EXPECT_THROW(table.Initialize(R"({"skillList": [{"ID": "Skill03", "levelUpChipCostList": 10}]})"), ConfigLoadError);
  EXPECT_TRUE(table.skillList.empty());
  MetaSkillConfig::ResetInstance();
}

}  // namespace
