/*
 * Checks how VoManger::AdjustSkillInfluence turns the account's chosen skill and its learned level
 * into changes of the run's percents and the player's stats. A table row gives the skill, an
 * optional level, the full expected outcome and the log line to expect, if any. SetUp resets the
 * process, loads the skill table and puts the stats at known values; the test body then writes the
 * choice, makes the call and compares a snapshot of the records with the row. Since the whole
 * snapshot is compared, a skill that also moves some other value fails its row.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/newrun/NewRunTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// What a skill can change: the run's five percents and the three stats.
struct Influence {
  // The defaults describe a run that no skill has touched, so a row states only what differs. The
  // triples below must stay equal to the numbers SetUp writes.
  int eatExtra = 0;
  int chestExtra = 0;
  int toolDouble = 0;
  int foodDouble = 0;
  int critical = 0;
  std::vector<int> blood{200, 200, 200};   // base maximum, current, maximum
  std::vector<int> energy{300, 300, 300};  // base maximum, current, maximum
  std::vector<int> hunger{300, 300, 300};  // base maximum, current, maximum
  bool operator==(const Influence&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides of a failed comparison
// with it.
void PrintTo(const Influence& i, std::ostream* out) {
  auto list = [out](const std::vector<int>& v) { *out << v[0] << "/" << v[1] << "/" << v[2] << " "; };
  *out << "eat " << i.eatExtra << ", chest " << i.chestExtra << ", tool " << i.toolDouble << ", food "
       << i.foodDouble << ", critical " << i.critical << "; blood ";
  list(i.blood);
  *out << "energy ";
  list(i.energy);
  *out << "hunger ";
  list(i.hunger);
}

Influence Read() {
  const GameVo& game = *VoManger::instance().gameVo;
  const PlayerProperty& p = VoManger::instance().playerVo->property;
  Influence i;
  i.eatExtra = game.skillEatExtraGainPercent;
  i.chestExtra = game.skillSearchChestExtraGainPercent;
  i.toolDouble = game.skillToolWorkShopDoublePercent;
  i.foodDouble = game.skillFoodWorkShopDoublePercent;
  i.critical = game.skillCriticalRate;
  i.blood = {p.baseMaxBlood, p.currentBlood, p.maxBlood};
  i.energy = {p.baseMaxEnergy, p.currentEnergy, p.maxEnergy};
  i.hunger = {p.baseMaxHungry, p.currentHungry, p.maxHungry};
  return i;
}

// A lambda without captures converts to this function pointer, which lets a row state its change
// in place: setting eatExtra to 10 yields that percent and the untouched defaults for the rest.
Influence With(void (*change)(Influence&)) {
  Influence i;
  change(i);
  return i;
}

struct SkillCase {
  const char* name;
  const char* skill;
  std::optional<int> level;  // none: the account never learned it
  Influence expected;
  // None demands that the call logs nothing at all; a type demands exactly one line, of that type
  // and holding logText.
  std::optional<eng::LogType> logged;
  const char* logText;
};

std::ostream& operator<<(std::ostream& out, const SkillCase& c) { return out << c.name; }

class AdjustSkillInfluence : public ::testing::TestWithParam<SkillCase> {
 protected:
  void SetUp() override {
    NewProcess();
    mLog.emplace();
    MetaSkillConfig::instance().Initialize(newrun_test::ReadFixture("SkillConfig.json"));
    // A run as the hero adjustment leaves it for hero 0.
    PlayerProperty& p = VoManger::instance().playerVo->property;
    p.baseMaxBlood = p.currentBlood = p.maxBlood = 200;
    p.baseMaxEnergy = p.currentEnergy = p.maxEnergy = 300;
    p.baseMaxHungry = p.currentHungry = p.maxHungry = 300;
    // The test body counts log lines, so whatever loading the table logged has to go first.
    mLog->Clear();
  }
  void TearDown() override {
    NewProcess();
    mLog.reset();
  }
  static void NewProcess() {
    eng::ResetProcess();
  }

  // Optional, so that SetUp can start the capture after its reset and TearDown can end it after
  // the last one.
  std::optional<zs::test::LogCapture> mLog;
};

TEST_P(AdjustSkillInfluence, AppliesTheValueAtTheLearnedLevel) {
  const SkillCase& c = GetParam();
  AppVo& appVo = *VoManger::instance().appVo;
  appVo.choiceSkillMetaID = c.skill;
  // Choosing and learning are separate records: without a level the skill is chosen but has no
  // entry, and the expected warning then speaks of level 0, just as for an entry at level 0.
  if (c.level) appVo.skilVoList.emplace_back(c.skill, *c.level);

  VoManger::instance().AdjustSkillInfluence();
  EXPECT_EQ(Read(), c.expected);
  if (c.logged) {
    EXPECT_TRUE(mLog->Contains(*c.logged, c.logText)) << mLog->Dump();
    EXPECT_EQ(mLog->lines().size(), 1u) << mLog->Dump();
  } else {
    EXPECT_EQ(mLog->lines().size(), 0u) << mLog->Dump();
  }
}

using L = eng::LogType;

// Levels count from 1, and stat skills add a fixed amount to all three numbers: Skill03 at level 2
// adds 60, so 200 becomes 260, and Skill08 at level 3 adds 120, so 300 becomes 420. The rows that
// expect a log line also expect untouched defaults.
INSTANTIATE_TEST_SUITE_P(
    Table, AdjustSkillInfluence,
    ::testing::Values(
        SkillCase{"DefaultSkill", "Skill01", std::nullopt, {}, std::nullopt, ""},
        SkillCase{"ExtraHungryLevel1", "Skill02", 1, With([](Influence& i) { i.eatExtra = 10; }), std::nullopt, ""},
        SkillCase{"ExtraHungryLevel3", "Skill02", 3, With([](Influence& i) { i.eatExtra = 30; }), std::nullopt, ""},
        SkillCase{"MoreBloodLevel2", "Skill03", 2, With([](Influence& i) { i.blood = {260, 260, 260}; }),
                  std::nullopt, ""},
        SkillCase{"ChestExtraGain", "Skill04", 1, With([](Influence& i) { i.chestExtra = 11; }), std::nullopt, ""},
        SkillCase{"ToolWorkshopDouble", "Skill05", 2, With([](Influence& i) { i.toolDouble = 22; }), std::nullopt,
                  ""},
        SkillCase{"FoodWorkshopDouble", "Skill06", 3, With([](Influence& i) { i.foodDouble = 33; }), std::nullopt,
                  ""},
        SkillCase{"MoreHungry", "Skill07", 1, With([](Influence& i) { i.hunger = {325, 325, 325}; }), std::nullopt,
                  ""},
        SkillCase{"MoreEnergyLevel3", "Skill08", 3, With([](Influence& i) { i.energy = {420, 420, 420}; }),
                  std::nullopt, ""},
        SkillCase{"HitCritical", "Skill09", 2, With([](Influence& i) { i.critical = 7; }), std::nullopt, ""},
        // Level 0 would read the value before the list's first.
        SkillCase{"LearnedAtLevel0", "Skill03", 0, {}, L::Warning, "skill Skill03 at level 0"},
        SkillCase{"NeverLearned", "Skill03", std::nullopt, {}, L::Warning, "skill Skill03 at level 0"},
        SkillCase{"LevelBeyondTheList", "Skill03", 4, {}, L::Warning, "skill Skill03 at level 4"},
        SkillCase{"EmptyValueList", "Skill11", 1, {}, L::Warning, "skill Skill11 at level 1"},
        SkillCase{"EffectTypeOutsideTheTable", "Skill10", 1, {}, std::nullopt, ""},
        SkillCase{"SkillWithoutARow", "Skill77", 1, {}, L::Error, "Error:HCPPCzRc1z ID: Skill77"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
