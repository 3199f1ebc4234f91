/*
 * Checks the GameLogicUtils rules that need no physics world: run rewards, rebirth price, status
 * hints, the daily share reward, access to the final fight and skill descriptions, along with the
 * hole filling of RuleText. Most tests walk a table of cases, write the inputs into the game or
 * account record held by VoManger, call a static rule and compare its result. Those records
 * outlive a single case, so each case has to set or clear what it depends on before the call.
 */
#include "game/data/records/SkillVo.h"
#include "game/data/rules/RuleText.h"
#include "tests/game/rules/RulesTest.h"

#include <chrono>

namespace rules_test {
namespace {

class GameLogicUtilsTest : public RulesTest {};

// Days 1 to 4 pay 100 coins each, so 4 days give 400. From day 5 boxes replace the coins, with one
// more box at 10, 20 and 50. The rows sit on both sides of each step.
TEST_F(GameLogicUtilsTest, AFinishedRunGivesCoinsForShortRunsAndBoxesFromDayFive) {
  const struct {
    int days;
    int boxes;
    int coins;
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 100}, {4, 0, 400}, {5, 1, 0},  {9, 1, 0},
               {10, 2, 0}, {19, 2, 0}, {20, 3, 0},  {49, 3, 0},  {50, 4, 0}, {400, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(GameLogicUtils::GetGainRewardBoxNum(c.days), c.boxes);
    EXPECT_EQ(GameLogicUtils::GetGameFinishGainCoinsNum(c.days), c.coins);
  }
}

// The first two prices are 100, then 300, then 500 for good. A negative count is not treated as 0
// but gets the highest price.
TEST_F(GameLogicUtilsTest, TheRebirthPriceRisesWithTheRebirthsOfTheRun) {
  const struct {
    int rebirths;
    int diamonds;
  } cases[] = {{0, 100}, {1, 100}, {2, 300}, {3, 500}, {7, 500}, {-1, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rebirths);
    VoManger::instance().gameVo->rebornTime = c.rebirths;
    EXPECT_EQ(GameLogicUtils::GetGameRebornDiamondCostNum(), c.diamonds);
  }
}

// Read the status number as 1, plus 1 for low energy, 2 for low hunger and 4 for low blood: blood
// 99 and energy 0 give 1 + 4 + 1 = 6. Low means strictly below half, so 150 of 300 is fine and 149
// is not.
TEST_F(GameLogicUtilsTest, TheStatusHintNamesWhichStatsAreBelowHalf) {
  const struct {
    int hungry, blood, energy;  // of 300, 200, 300
    const char* text;
  } cases[] = {
      {300, 200, 300, "status 1"}, {300, 200, 149, "status 2"}, {149, 200, 300, "status 3"},
      {149, 200, 149, "status 4"}, {150, 60, 300, "status 5"},  {300, 99, 0, "status 6"},
      {0, 0, 300, "status 7"},     {0, 0, 0, "status 8"},       {150, 100, 150, "status 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The table lists hunger first, SetStats takes blood first.
    SetStats(c.blood, c.hungry, c.energy);
    EXPECT_EQ(GameLogicUtils::GetTipsTextByPlayerStatus(), c.text);
  }
}

TEST_F(GameLogicUtilsTest, AStatWithoutAMaximumCountsAsLowInsteadOfDividingByZero) {
  SetStats(200, 300, 300);
  // Set after SetStats, with the other two stats full, so the hint can only come from energy.
  stats().maxEnergy = 0;
  stats().currentEnergy = 0;
  EXPECT_EQ(GameLogicUtils::GetTipsTextByPlayerStatus(), "status 2");
}

TEST_F(GameLogicUtilsTest, TheShareRewardIsOncePerCalendarDay) {
  using namespace std::chrono;
  AppVo& account = *VoManger::instance().appVo;
  const struct {
    const char* name;
    system_clock::time_point lastShare;
    bool open;
  } cases[] = {
      {"never shared", system_clock::time_point::min(), true},
      {"shared just now", system_clock::now(), false},
      {"shared two days ago", system_clock::now() - hours(48), true},
      {"a clock far in the future", system_clock::time_point::max(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    account.lastShareTime = c.lastShare;
    EXPECT_EQ(GameLogicUtils::IsCanGainShareReward(), c.open);
  }
}

TEST_F(GameLogicUtilsTest, TheFinalFightOpensWithEveryFinalMissionItemInTheHistory) {
  GameVo& game = *VoManger::instance().gameVo;
  // Adds each id except the last. Writing i + 1 < size avoids the unsigned wrap that size - 1
  // would give on an empty list.
  for (std::size_t i = 0; i + 1 < GlobalConfig::FINAL_MISSION_IDS.size(); ++i) {
    game.TryToAddHistory(GlobalConfig::FINAL_MISSION_IDS[i], 2);
  }
  // One more entry in the history does not make up for the id still missing.
  game.TryToAddHistory("MissionItem02", 2);
  EXPECT_FALSE(GameLogicUtils::IsCanEnterFinalScene());
  game.TryToAddHistory(GlobalConfig::FINAL_MISSION_IDS.back(), 2);
  EXPECT_TRUE(GameLogicUtils::IsCanEnterFinalScene());
}

TEST_F(GameLogicUtilsTest, ASkillDescriptionShowsTheValueOfTheAccountsLevelAtLeastOne) {
  AppVo& account = *VoManger::instance().appVo;
  const struct {
    const char* name;
    const char* skill;
    int level;  // learned level, 0 not learned
    const char* text;
    bool logs;
  } cases[] = {
      {"the default skill is its text as it stands", "Skill01", 0, "No special talent {0}", false},
      {"not learned reads level 1", "Skill02", 0, "Food fills 10% more", false},
      {"learned to level 3", "Skill02", 3, "Food fills 30% more", false},
      {"a level beyond the value list shows 0", "Skill02", 4, "Food fills 0% more", true},
      {"an empty value list at level 0 shows 0", "Skill03", 0, "Blood +0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise a skill learned in an earlier row would still be found in this one.
    account.skilVoList.clear();
    // Not learned is expressed by absence from the list, not by an entry at level 0.
    if (c.level > 0) {
      SkillVo skill;
      skill.ID = c.skill;
      skill.level = c.level;
      account.skilVoList.push_back(skill);
    }
    zs::test::LogCapture log;
    EXPECT_EQ(GameLogicUtils::GetSkillDesc(c.skill), c.text);
    // Works in both directions: a missing error fails the row, and so does an unexpected one.
    EXPECT_EQ(log.Count(eng::LogType::Error) > 0, c.logs) << log.Dump();
  }
}

// A hole is filled only if its number has an argument, here 0 or 1. The twenty-digit number is too
// large for 64 bits and must stay as text instead of wrapping round to some valid index.
TEST_F(GameLogicUtilsTest, NumberedHolesTakeTheirArgumentsAndAnythingElseStays) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Got {0} x{1}", "Got Scrap x4"},
      {"{1} of {0}, {1} again", "4 of Scrap, 4 again"},
      {"no holes", "no holes"},
      {"{2} has no argument", "{2} has no argument"},
      {"stray { and } and {x} and {", "stray { and } and {x} and {"},
      {"{99999999999999999999}", "{99999999999999999999}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RuleText::FormatIndexed(c.text, {"Scrap", "4"}), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace rules_test
