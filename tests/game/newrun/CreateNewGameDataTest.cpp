/*
 * Runs VoManger::CreateNewGameData against a local HTTPS server and checks what a new run leaves
 * in the records, the statistics events, the server's requests and the log. A test puts hero,
 * tools and sometimes a skill in place through the fixture, prepares the server's answer and makes
 * the call. Records and events can be checked as soon as the call returns, while the report's
 * answer and the continuation need frames to be stepped, which is why StepUntil comes before those
 * checks. The same path is then taken with a failed report, damaged tool rows, a second run and a
 * save, and a table covers the starting stats of hero and skill together.
 */
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/net/GameFrameCodec.h"
#include "tests/game/newrun/NewRunTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using newrun_test::BagEntry;
using newrun_test::NewRunTest;
using Pairs = StatisticsSink::Pairs;
using Items = std::vector<std::pair<std::string, unsigned>>;
using zs::test::StepFrames;
using zs::test::StepUntil;

// The gap in slot 1 is deliberate: it shows that an empty slot is skipped in the bag, the events
// and the report alike.
TEST_F(NewRunTest, HeroOneWithToolsInSlotsZeroAndTwo) {
  Choose(GlobalConfig::CHARACTER_REDGIRL, {"Item3001", std::nullopt, "Item3003"});
  ServeAck();
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });
  // Checked before any frame is stepped: even with a good answer ready, the call has to return
  // without running the continuation.
  EXPECT_EQ(continued, 0) << "the continuation waits for the server";

  VoManger& vo = VoManger::instance();
  EXPECT_TRUE(VoManger::IS_ALREADY_INIT);
  EXPECT_TRUE(vo.appVo->isNotBrandNew);
  const GameVo& game = *vo.gameVo;
  EXPECT_TRUE(game.isValidData);
  EXPECT_EQ(game.playerCharacterType, 1);
  // A run starts at six in the morning of day 0: 6 * 3600 = 21600 seconds, which the date splits
  // into hour 6 and minute 0.
  EXPECT_EQ(game.date.secondFromStart, 21600);
  EXPECT_EQ(game.date.day, 0);
  EXPECT_EQ(game.date.hour, 6);
  EXPECT_EQ(game.date.min, 0);
  EXPECT_EQ(game.bedWorkshopLevel + game.foodWorkshopLevel + game.toolWorkshopLevel, 0);
  EXPECT_EQ(game.materialTypeCostPercent, 1.0f);

  const PlayerProperty& p = vo.playerVo->property;
  // Hero 1 trades health for attack: 180 blood where hero 0 has 200, and 110 percent attack where
  // hero 0 has 100. Current equals maximum, so the run starts with full stats.
  EXPECT_EQ((std::vector<int>{p.baseMaxBlood, p.currentBlood, p.maxBlood}), (std::vector<int>{180, 180, 180}));
  EXPECT_EQ((std::vector<int>{p.baseMaxEnergy, p.currentEnergy, p.maxEnergy}), (std::vector<int>{300, 300, 300}));
  EXPECT_EQ((std::vector<int>{p.baseMaxHungry, p.currentHungry, p.maxHungry}), (std::vector<int>{300, 300, 300}));
  EXPECT_EQ((std::vector<int>{p.baseMaxWeight, p.maxWeight}), (std::vector<int>{100, 100}));
  EXPECT_EQ(p.baseAttackPercent, 110);

  // The boxes' contents as entries of their own (two of Item1001), then the
  // hero's extras, which stack where the item stacks; no tool itself.
  EXPECT_EQ(Bag(), (std::vector<BagEntry>{{"Item1001", 3, 0},
                                          {"Item4011", 1, 30},
                                          {"Item1001", 4, 0},
                                          {"Item1013", 8, 0},
                                          {"Item4011", 1, 30}}));
  EXPECT_EQ(vo.playerVo->selectWeaponIndex, PlayerVo::NO_WEAPON_SELECTED);

  const BlackBoardVo& blackBoard = *vo.blackBoard;
  // Choose left the index at 2 and two slots filled, so these checks prove that the new run used
  // up the choice and did not just find it empty.
  EXPECT_EQ(blackBoard.choiceToolSelectIndex, 0);
  EXPECT_TRUE(std::none_of(blackBoard.choiceToolSelectMetaIDs.begin(), blackBoard.choiceToolSelectMetaIDs.end(),
                           [](const auto& slot) { return slot.has_value(); }));

  const MapVo& map = *vo.mapVo;
  EXPECT_EQ(map.maxTileX, 30);
  EXPECT_EQ(map.maxTileY, 20);
  EXPECT_FALSE(map.allBuildingVoList.empty());
  // Fatal, because the checks after it dereference the pointer.
  ASSERT_TRUE(map.currentEnterBuildVo);
  EXPECT_EQ(map.currentEnterBuildVo->metaBuildingType, "Tutorial");
  // The building the run starts in is held only as the current one and does not appear in the
  // map's list, so code that walks the list will not meet it.
  EXPECT_EQ(std::count(map.allBuildingVoList.begin(), map.allBuildingVoList.end(), map.currentEnterBuildVo), 0);

  // Numbered over the filled slots only.
  const auto events = GameStartEvents();
  // Slots 0 and 2 therefore become index0 and index1, with no index2. The size check is fatal
  // because the elements are indexed next.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].backEnd, "tracking");
  EXPECT_EQ(events[0].data, (Pairs{{"index0", "Item3001"}, {"index1", "Item3003"}}));
  EXPECT_EQ(events[1].backEnd, "analytics");
  // The analytics back end gets the same pairs with the channel added at the end; the order counts
  // in this comparison.
  EXPECT_EQ(events[1].data, (Pairs{{"index0", "Item3001"}, {"index1", "Item3003"}, {"ChannelID", "Google"}}));

  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  // The wait ends at the first call of the continuation; a few more frames give a wrong second
  // call the chance to show up.
  StepFrames(5);
  EXPECT_EQ(continued, 1);
  ASSERT_EQ(mServer.RequestCount(PATH), 1);
  const BeginReport report = LastBeginReport();
  EXPECT_EQ(report.uuid, PLAYER);
  // One unit per filled slot, in slot order. The report names the tools themselves, whereas the
  // bag received their contents.
  EXPECT_EQ(report.items, (Items{{"Item3001", 1}, {"Item3003", 1}}));
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

// Walks through a failed report, the retry dialog and a good second attempt, and checks that only
// the sending is repeated.
TEST_F(NewRunTest, ContinuationRunsOnlyAfterAnAcknowledgedRetry) {
  Choose(GlobalConfig::CHARACTER_DAVID, {std::nullopt, "Item3002", std::nullopt});
  // The HTTP status stays 200 and only the code inside the frame differs from the 0 of ServeAck,
  // so the failure has to be noticed by decoding the reply.
  ServeReply(GameFrameCodec::EncodeReply(7, ""));
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });

  ASSERT_TRUE(StepUntil([] { return IsRetryDialogOpen(); }));
  StepFrames(5);
  EXPECT_EQ(continued, 0) << "a failed report does not continue";
  // The run stays built meanwhile.
  EXPECT_TRUE(VoManger::instance().gameVo->isValidData);
  EXPECT_EQ(Bag(), (std::vector<BagEntry>{{"Item5001", 2, 0}}));

  // The good answer has to be in place before the button is pressed, or the second attempt would
  // meet the code 7 again.
  ServeAck();
  PressRetry();
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  StepFrames(5);
  EXPECT_EQ(continued, 1);
  // One request for the failed attempt and one for the retry.
  EXPECT_EQ(mServer.RequestCount(PATH), 2);
  EXPECT_EQ(LastBeginReport().items, (Items{{"Item3002", 1}}));
  EXPECT_EQ(Bag(), (std::vector<BagEntry>{{"Item5001", 2, 0}})) << "the retry builds nothing twice";
  EXPECT_EQ(GameStartEvents().size(), 2u) << "one event per back end, not one per attempt";
}

TEST_F(NewRunTest, NoToolChosenSendsAnEmptyEventAndAReportWithoutItems) {
  Choose(GlobalConfig::CHARACTER_DAVID, {});
  ServeAck();
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });

  // Hero 0 brings no items of his own, unlike hero 1, so without tools the bag has to be empty.
  EXPECT_TRUE(Bag().empty());
  const auto events = GameStartEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].data.empty());
  // With no slot filled the analytics event still carries its channel, so only the tracking event
  // is truly empty.
  EXPECT_EQ(events[1].data, (Pairs{{"ChannelID", "Google"}}));
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  EXPECT_TRUE(LastBeginReport().items.empty());
  // The default skill has no effect and nothing to complain about.
  EXPECT_EQ(mLog->Count(eng::LogType::Warning) + mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

TEST_F(NewRunTest, DamagedToolRowsAreLoggedAndTheRunGoesOn) {
  // Item3004 holds a zero count, Item3005 no list, Item9999 has no row.
  Choose(GlobalConfig::CHARACTER_DAVID, {"Item3004", "Item3005", "Item9999"});
  ServeAck();
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });

  // The other two tools have nothing to give, so Item5001 comes from Item3004: its zero entry is
  // skipped with an error, and the rest of its list still reaches the bag.
  EXPECT_EQ(Bag(), (std::vector<BagEntry>{{"Item5001", 1, 0}}));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "tool Item3004 holds 0 of Item2001")) << mLog->Dump();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Item9999")) << mLog->Dump();
  // The account gave the tools up already: every slot is still reported.
  const auto events = GameStartEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].data, (Pairs{{"index0", "Item3004"}, {"index1", "Item3005"}, {"index2", "Item9999"}}));
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  EXPECT_EQ(LastBeginReport().items, (Items{{"Item3004", 1}, {"Item3005", 1}, {"Item9999", 1}}));
}

// The first run and the account are changed by hand between two calls, so that each value checked
// afterwards tells a fresh start from a leftover.
TEST_F(NewRunTest, ANewRunReplacesTheWholeRunButNotTheAccount) {
  ServeAck();
  Choose(GlobalConfig::CHARACTER_COACH, {"Item3001", std::nullopt, std::nullopt});
  // A null continuation is accepted, and the report is sent all the same, as the request count at
  // the end shows.
  VoManger::instance().CreateNewGameData(nullptr);
  VoManger& vo = VoManger::instance();
  vo.gameVo->rebornTime = 2;
  vo.gameVo->date.AddSecond(3 * 86400);
  // Hero 2 starts with 280 blood. The 200 expected after the second call is thus neither his full
  // value nor what remains after the loss, but hero 0's own start.
  vo.playerVo->property.SubBlood(100);
  vo.appVo->AddCoins(40);
  // Holding the old map keeps its memory in use, so the new map cannot land on the same address
  // and make the comparison below misleading.
  const std::shared_ptr<MapVo> oldMap = vo.mapVo;

  Choose(GlobalConfig::CHARACTER_DAVID, {std::nullopt, std::nullopt, "Item3002"});
  vo.CreateNewGameData(nullptr);
  EXPECT_EQ(vo.gameVo->rebornTime, 0);
  EXPECT_EQ(vo.gameVo->date.secondFromStart, 21600);
  EXPECT_EQ(vo.playerVo->property.currentBlood, 200);
  // Only the contents of Item3002 are there; nothing from the first run's bag is carried over.
  EXPECT_EQ(Bag(), (std::vector<BagEntry>{{"Item5001", 2, 0}}));
  EXPECT_NE(vo.mapVo, oldMap);
  EXPECT_EQ(vo.appVo->coins, 40);
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) == 2; }));
}

// The number 7 is replaced before it is stored: the record says hero 0, the stats are his, and
// only the log still mentions 7.
TEST_F(NewRunTest, AnUnknownHeroNumberPlaysTheFirstHero) {
  ServeAck();
  Choose(7, {});
  VoManger::instance().CreateNewGameData(nullptr);
  EXPECT_EQ(VoManger::instance().gameVo->playerCharacterType, GlobalConfig::CHARACTER_DAVID);
  EXPECT_EQ(VoManger::instance().playerVo->property.maxBlood, 200);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "unknown hero 7")) << mLog->Dump();
}

TEST_F(NewRunTest, SaveAndReloadGiveEqualRecords) {
  Choose(GlobalConfig::CHARACTER_REDGIRL, {"Item3001", std::nullopt, "Item3003"});
  ChooseSkill("Skill08", 2);
  ServeAck();
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  GlobalConfig::SetPlayerId(PLAYER);
  VoManger::instance().Save();
  const std::string saved = RecordsText();

  // Without this the text would be compared with the very records it was taken from, and nothing
  // would have been read back.
  RestartRecords();
  GlobalConfig::SetPlayerId(PLAYER);
  VoManger::LoadOrInitNew();
  EXPECT_EQ(RecordsText(), saved);
  EXPECT_TRUE(VoManger::instance().gameVo->isValidData);
  // Hero 1 leaves 300 energy and Skill08 adds 80 at level 2, which makes 380. A result of 460
  // would mean that loading had applied the skill a second time.
  EXPECT_EQ(VoManger::instance().playerVo->property.maxEnergy, 380);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

TEST_F(NewRunTest, ANewRunBeforeTheSaveIsReadIsNotOverwrittenByIt) {
  // Yesterday's process left a run of hero 2 with coins on the account.
  ServeAck();
  Choose(GlobalConfig::CHARACTER_COACH, {"Item3001", std::nullopt, std::nullopt});
  VoManger::instance().CreateNewGameData(nullptr);
  VoManger::instance().appVo->AddCoins(250);
  VoManger::instance().gameVo->rebornTime = 3;
  GlobalConfig::SetPlayerId(PLAYER);
  VoManger::instance().Save();
  // Waiting for the first report here makes the count of 2 at the end mean the second run's
  // report.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) == 1; }));

  RestartRecords();
  // The id written by SetUp went away with the old records, so the new account needs it again
  // before a report is sent.
  VoManger::instance().appVo->playerID = PLAYER;
  Choose(GlobalConfig::CHARACTER_DAVID, {std::nullopt, "Item3002", std::nullopt});
  VoManger::instance().CreateNewGameData(nullptr);
  const std::string newRun = RecordsText();
  VoManger::LoadOrInitNew();  // the login comes later
  EXPECT_EQ(RecordsText(), newRun);
  // The saved 250 coins are not merged in either: once a new run exists, the later load leaves
  // account and run as they are.
  EXPECT_EQ(VoManger::instance().appVo->coins, 0);
  EXPECT_EQ(VoManger::instance().gameVo->playerCharacterType, GlobalConfig::CHARACTER_DAVID);
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) == 2; }));
}

TEST_F(NewRunTest, AMapWithoutABuildingForAMissionItemStillMakesTheRun) {
  // No building of kind RANDOM_SHOW: the map generator's draws for the
  // mission item are bounded, logged, and the item stays unplaced.
  MetaSceneGenerate::ResetInstance();
  // SetUp has already loaded the ordinary table, so the instance is replaced before this one is
  // read.
  MetaSceneGenerate::instance().Initialize(newrun_test::ReadFixture("nomissionplace/SceneGenerateConfig.json"));
  ServeAck();
  Choose(GlobalConfig::CHARACTER_DAVID, {});
  int continued = 0;
  VoManger::instance().CreateNewGameData([&] { ++continued; });

  const MapVo& map = *VoManger::instance().mapVo;
  // An empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(map.allBuildingVoList.empty());
  for (const auto& building : map.allBuildingVoList) EXPECT_TRUE(building->dropMissionItemIDList.empty());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "MissionItem01 is not placed")) << mLog->Dump();
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
}

// Hero and skill together, as a new run applies them: hero first, the skill
// on what the hero left.
struct HeroCase {
  const char* name;
  int hero;
  const char* skill;
  int level;
  std::vector<int> blood;   // base maximum, current, maximum
  std::vector<int> energy;  // base maximum, current, maximum
  std::vector<int> hunger;  // base maximum, current, maximum
  std::vector<int> weight;  // base maximum, maximum
  int attackPercent;
  // No tools are chosen in this table, so these are the hero's own extras: two for hero 1, none
  // for the others.
  std::size_t bagEntries;
};

std::ostream& operator<<(std::ostream& out, const HeroCase& c) { return out << c.name; }

// TEST_P needs a fixture with a parameter; adding the interface here keeps NewRunTest usable for
// plain TEST_F tests.
class NewRunHeroes : public NewRunTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(NewRunHeroes, StartingStats) {
  const HeroCase& c = GetParam();
  ServeAck();
  Choose(c.hero, {});
  ChooseSkill(c.skill, c.level);
  VoManger::instance().CreateNewGameData(nullptr);
  const PlayerProperty& p = VoManger::instance().playerVo->property;
  EXPECT_EQ((std::vector<int>{p.baseMaxBlood, p.currentBlood, p.maxBlood}), c.blood);
  EXPECT_EQ((std::vector<int>{p.baseMaxEnergy, p.currentEnergy, p.maxEnergy}), c.energy);
  EXPECT_EQ((std::vector<int>{p.baseMaxHungry, p.currentHungry, p.maxHungry}), c.hunger);
  EXPECT_EQ((std::vector<int>{p.baseMaxWeight, p.maxWeight}), c.weight);
  EXPECT_EQ(p.baseAttackPercent, c.attackPercent);
  EXPECT_EQ(Bag().size(), c.bagEntries);
  EXPECT_EQ(VoManger::instance().gameVo->playerCharacterType, c.hero);
  // Lets the report reach the server before teardown starts.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) == 1; }));
}

// The skill's amount is added to the hero's value and is not scaled by it: hero 2 has 280 blood
// and Skill03 adds 50, giving 330; his 270 energy plus 120 from Skill08 at level 3 gives 390. The
// level 0 row keeps hero 1's plain stats.
INSTANTIATE_TEST_SUITE_P(
    Table, NewRunHeroes,
    ::testing::Values(
        HeroCase{"Hero0DefaultSkill", 0, "Skill01", 1, {200, 200, 200}, {300, 300, 300}, {300, 300, 300}, {100, 100},
                 100, 0},
        HeroCase{"Hero1DefaultSkill", 1, "Skill01", 1, {180, 180, 180}, {300, 300, 300}, {300, 300, 300}, {100, 100},
                 110, 2},
        HeroCase{"Hero2DefaultSkill", 2, "Skill01", 1, {280, 280, 280}, {270, 270, 270}, {300, 300, 300}, {120, 120},
                 100, 0},
        HeroCase{"Hero2MoreBlood50", 2, "Skill03", 1, {330, 330, 330}, {270, 270, 270}, {300, 300, 300}, {120, 120},
                 100, 0},
        HeroCase{"Hero1MoreEnergy40", 1, "Skill08", 1, {180, 180, 180}, {340, 340, 340}, {300, 300, 300}, {100, 100},
                 110, 2},
        HeroCase{"Hero2MoreEnergyLevel3", 2, "Skill08", 3, {280, 280, 280}, {390, 390, 390}, {300, 300, 300},
                 {120, 120}, 100, 0},
        HeroCase{"Hero0MoreHungerLevel2", 0, "Skill07", 2, {200, 200, 200}, {300, 300, 300}, {335, 335, 335},
                 {100, 100}, 100, 0},
        HeroCase{"Hero1MoreBloodNotLearned", 1, "Skill03", 0, {180, 180, 180}, {300, 300, 300}, {300, 300, 300},
                 {100, 100}, 110, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
