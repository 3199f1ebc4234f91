/*
 * Checks the player's stats: their JSON form, the limits on blood, energy and hunger, and the
 * events and the buff that changes bring about. The JSON tests use separate PlayerProperty values
 * from Populated and Read. The rule tests change player.property instead, because energy changes
 * reach the buff list through the current player record that the base fixture hooks up. Change
 * events are deferred, so a test looks for a pending one and calls EventLog::EndFrame to clear it
 * before the next step.
 */
#include "game/data/records/PlayerProperty.h"

#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/PlayerRecordTest.h"

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class PlayerPropertyTest : public PlayerRecordTest {
 protected:
  // Every field a different value, so a swapped key shows.
  static PlayerProperty Populated() {
    PlayerProperty p;
    p.baseMaxBlood = 200;
    p.baseMaxEnergy = 300;
    p.baseMaxHungry = 310;
    p.baseMaxWeight = 100;
    p.baseAttackPercent = 110;
    p.currentBlood = 150;
    p.currentEnergy = 240;
    p.currentHungry = 77;
    p.maxBlood = 220;
    p.maxEnergy = 305;
    p.maxHungry = 315;
    p.maxWeight = 130;
    return p;
  }

  // Reads into a newly built object, so a fallback seen by a test can't be a value left from an
  // earlier read.
  static PlayerProperty Read(const Json& json) {
    PlayerProperty p;
    p.FromJsonObject(json);
    return p;
  }

  // Belongs to the record that the currentPlayerVo hook returns, so a buff added by an energy
  // change shows up in player.buffVoList.
  PlayerProperty& stats() { return player.property; }
};

// ordered_json keeps the order of insertion, so comparing the dumped text pins the order of the
// keys as well as the values.
TEST_F(PlayerPropertyTest, WritesTheTwelveStatsInKeyOrder) {
  EXPECT_EQ(Populated().ToJsonObject().dump(),
            R"({"a":200,"b":300,"c":310,"d":100,"e":110,"f":150,"g":240,"h":77,"i":220,"j":305,"k":315,"l":130})");
}

TEST_F(PlayerPropertyTest, PopulatedRoundTripGivesIdenticalText) {
  // Because the values all differ, a key swapped in reading or in writing alone would change the
  // second text.
  const std::string first = Populated().ToJsonObject().dump();
  EXPECT_EQ(Read(Json::parse(first)).ToJsonObject().dump(), first);
}

// Only the attack percentage starts at 100. These are also the values that the missing keys fall
// back to in the list below.
TEST_F(PlayerPropertyTest, ConstructorStartsAtZeroWithFullAttack) {
  EXPECT_EQ(PlayerProperty().ToJsonObject().dump(),
            R"({"a":0,"b":0,"c":0,"d":0,"e":100,"f":0,"g":0,"h":0,"i":0,"j":0,"k":0,"l":0})");
}

// Reads the member through a function rather than through ToJsonObject, so the fallback is checked
// without depending on the writer.
struct RemovedKey {
  const char* key;
  std::function<int(const PlayerProperty&)> field;
  int fallback;
};

class PlayerPropertyRemovedKeyTest : public PlayerPropertyTest, public ::testing::WithParamInterface<RemovedKey> {};

TEST_P(PlayerPropertyRemovedKeyTest, MissingKeyTakesItsFallbackAndLeavesTheOthers) {
  Json json = Populated().ToJsonObject();
  json.erase(GetParam().key);
  zs::test::LogCapture log;
  const PlayerProperty read = Read(json);
  EXPECT_EQ(GetParam().field(read), GetParam().fallback);
  // A missing key is accepted silently, whereas a value of the wrong kind is logged.
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
  // Every other member still reads back.
  Json back = read.ToJsonObject();
  // The erased key comes back with its fallback when the object is written again, so it's taken
  // out of both sides and only the other eleven are compared.
  Json expected = Populated().ToJsonObject();
  back.erase(GetParam().key);
  expected.erase(GetParam().key);
  EXPECT_EQ(back, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, PlayerPropertyRemovedKeyTest,
    ::testing::Values(RemovedKey{"a", [](const PlayerProperty& p) { return p.baseMaxBlood; }, 0},
                      RemovedKey{"b", [](const PlayerProperty& p) { return p.baseMaxEnergy; }, 0},
                      RemovedKey{"c", [](const PlayerProperty& p) { return p.baseMaxHungry; }, 0},
                      RemovedKey{"d", [](const PlayerProperty& p) { return p.baseMaxWeight; }, 0},
                      RemovedKey{"e", [](const PlayerProperty& p) { return p.baseAttackPercent; }, 100},
                      RemovedKey{"f", [](const PlayerProperty& p) { return p.currentBlood; }, 0},
                      RemovedKey{"g", [](const PlayerProperty& p) { return p.currentEnergy; }, 0},
                      RemovedKey{"h", [](const PlayerProperty& p) { return p.currentHungry; }, 0},
                      RemovedKey{"i", [](const PlayerProperty& p) { return p.maxBlood; }, 0},
                      RemovedKey{"j", [](const PlayerProperty& p) { return p.maxEnergy; }, 0},
                      RemovedKey{"k", [](const PlayerProperty& p) { return p.maxHungry; }, 0},
                      RemovedKey{"l", [](const PlayerProperty& p) { return p.maxWeight; }, 0}),
    [](const ::testing::TestParamInfo<RemovedKey>& info) { return std::string("key_") + info.param.key; });

// A bad value gets the same fallback as a missing key, but with an error. Nothing is converted or
// clamped: -110 for the attack gives 100, not 110 or 0; the text "110" isn't parsed, 12.5 isn't
// rounded and true isn't read as 1. 1LL << 40 is 1099511627776, too large for a 32-bit int.
struct BadStat {
  const char* label;
  const char* key;
  Json value;
  std::function<int(const PlayerProperty&)> field;
  int fallback;
};

class PlayerPropertyBadValueTest : public PlayerPropertyTest, public ::testing::WithParamInterface<BadStat> {};

TEST_P(PlayerPropertyBadValueTest, BadValueTakesTheFallbackWithOneLogLine) {
  Json json = Populated().ToJsonObject();
  json[GetParam().key] = GetParam().value;
  zs::test::LogCapture log;
  const PlayerProperty read = Read(json);
  EXPECT_EQ(GetParam().field(read), GetParam().fallback);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  // The key is searched for with its quotes, since a single bare letter would match almost any log
  // line.
  EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("\"") + GetParam().key + "\"")) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, PlayerPropertyBadValueTest,
    ::testing::Values(
        BadStat{"NegativeBlood", "f", -5, [](const PlayerProperty& p) { return p.currentBlood; }, 0},
        BadStat{"NegativeMaxWeight", "l", -1, [](const PlayerProperty& p) { return p.maxWeight; }, 0},
        BadStat{"NegativeAttack", "e", -110, [](const PlayerProperty& p) { return p.baseAttackPercent; }, 100},
        BadStat{"TextAttack", "e", "110", [](const PlayerProperty& p) { return p.baseAttackPercent; }, 100},
        BadStat{"FractionalEnergy", "g", 12.5, [](const PlayerProperty& p) { return p.currentEnergy; }, 0},
        BadStat{"FlagHunger", "h", true, [](const PlayerProperty& p) { return p.currentHungry; }, 0},
        BadStat{"HugeBaseBlood", "a", 1LL << 40, [](const PlayerProperty& p) { return p.baseMaxBlood; }, 0}),
    [](const ::testing::TestParamInfo<BadStat>& info) { return std::string(info.param.label); });

// Both meters are given for each case, so a call that touched the wrong one would show.
struct MeterCase {
  const char* label;
  std::function<void(PlayerProperty&)> op;
  int blood;
  int hungry;
};

class PlayerPropertyMeterTest : public PlayerPropertyTest, public ::testing::WithParamInterface<MeterCase> {};

// Starting from blood 100 of 200 and hunger 280 of 300.
TEST_P(PlayerPropertyMeterTest, AddAndSubUseTheMagnitudeAndClamp) {
  // The fields are set directly, not through the setters, so the event found pending below can
  // only come from the operation.
  stats().maxBlood = 200;
  stats().currentBlood = 100;
  stats().maxHungry = 300;
  stats().currentHungry = 280;
  GetParam().op(stats());
  EXPECT_EQ(stats().currentBlood, GetParam().blood);
  EXPECT_EQ(stats().currentHungry, GetParam().hungry);
  // This holds for AddZero too: adding nothing is still announced, whereas setting a maximum to
  // its present value is not.
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE));
}

// The sign of the amount is ignored: AddBlood(-30) gives 100 + 30 = 130. AddHungry(50) would reach
// 330 and stops at 300. INT_MIN has no positive counterpart in int, so negating it would overflow;
// the expected 200 and 0 show that it counts as a very large amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPropertyMeterTest,
    ::testing::Values(MeterCase{"SubNegative", [](PlayerProperty& p) { p.SubBlood(-30); }, 70, 280},
                      MeterCase{"SubPositive", [](PlayerProperty& p) { p.SubBlood(30); }, 70, 280},
                      MeterCase{"AddNegative", [](PlayerProperty& p) { p.AddBlood(-30); }, 130, 280},
                      MeterCase{"AddPastMax", [](PlayerProperty& p) { p.AddHungry(50); }, 100, 300},
                      MeterCase{"SubPastZero", [](PlayerProperty& p) { p.SubHungry(1000); }, 100, 0},
                      MeterCase{"AddLowestInt", [](PlayerProperty& p) { p.AddBlood(INT_MIN); }, 200, 280},
                      MeterCase{"SubLowestInt", [](PlayerProperty& p) { p.SubHungry(INT_MIN); }, 100, 0},
                      MeterCase{"AddZero", [](PlayerProperty& p) { p.AddBlood(0); }, 100, 280}),
    [](const ::testing::TestParamInfo<MeterCase>& info) { return std::string(info.param.label); });

TEST_F(PlayerPropertyTest, LoweringAMaximumLowersTheCurrentValueAndSameValueAnnouncesNothing) {
  stats().maxBlood = 200;
  stats().currentBlood = 180;
  // The current 180 lies above the new maximum of 150 and has to come down with it.
  stats().SetMaxBlood(150);
  EXPECT_EQ(stats().maxBlood, 150);
  EXPECT_EQ(stats().currentBlood, 150);
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE));
  // Clears the pending event, so the next check sees only what the repeated call does.
  EventLog::EndFrame();

  stats().SetMaxBlood(150);
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE));

  stats().SetMaxBlood(400);
  EXPECT_EQ(stats().currentBlood, 150) << "a higher maximum leaves the current value";
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE));
}

TEST_F(PlayerPropertyTest, EachMaximumClampsOnlyItsOwnMeter) {
  stats().currentBlood = stats().maxBlood = 100;
  stats().currentEnergy = stats().maxEnergy = 100;
  stats().currentHungry = stats().maxHungry = 100;
  stats().maxWeight = 100;
  stats().SetMaxEnergy(40);
  stats().SetMaxHungry(30);
  // Weight has no current value among the stats, so only its maximum changes.
  stats().SetMaxWeight(20);
  EXPECT_EQ(stats().currentBlood, 100);
  EXPECT_EQ(stats().currentEnergy, 40);
  EXPECT_EQ(stats().currentHungry, 30);
  EXPECT_EQ(stats().maxWeight, 20);
  EXPECT_TRUE(player.buffVoList.empty()) << "SetMaxEnergy does not re-evaluate the energy buff";
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));
}

TEST_F(PlayerPropertyTest, EnergyAtZeroAddsTheNoEnergyBuffOnceAndEnergyRemovesIt) {
  stats().maxEnergy = 300;
  stats().currentEnergy = 4;
  // Taking 10 from 4 stops at 0, and reaching 0 is what adds the buff.
  stats().SubEnergy(10);
  EXPECT_EQ(stats().currentEnergy, 0);
  ASSERT_EQ(player.buffVoList.size(), 1u);
  EXPECT_EQ(player.buffVoList[0].buffID, GlobalConfig::BUFF_ID_NO_ENERGY);
  EXPECT_EQ(player.buffVoList[0].finishTime, -1);
  EXPECT_EQ(player.buffVoList[0].durationTime, -1);
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));
  EventLog::EndFrame();

  // Energy is already 0, so the rule runs again but finds the buff in place and queues no buff
  // event.
  stats().SubEnergy(5);
  EXPECT_EQ(player.buffVoList.size(), 1u) << "not doubled";
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));

  // One point is enough to lift energy above 0 and take the buff away.
  stats().AddEnergy(1);
  EXPECT_EQ(stats().currentEnergy, 1);
  EXPECT_FALSE(player.HasBuff(GlobalConfig::BUFF_ID_NO_ENERGY));
  EventLog::EndFrame();

  stats().AddEnergy(1);
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE)) << "removal is announced even with no buff";
}

TEST_F(PlayerPropertyTest, SeveralChangesInOneFrameReachTheListenersAsOneEvent) {
  // Must subscribe before the frame ends, or the delivery would go uncounted.
  EventLog events({NotifyConfig::PLAYER_VO_PROPERTY_CHANGE});
  stats().maxBlood = 200;
  stats().AddBlood(10);
  stats().SubBlood(3);
  stats().SetMaxBlood(100);
  stats().SetMaxWeight(9);
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 0) << "deferred";
  EventLog::EndFrame();
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 1);
  // A second frame without changes delivers nothing more, so the event was taken off the queue
  // when it was sent.
  EventLog::EndFrame();
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 1);
}

TEST_F(PlayerPropertyTest, ValuesBySelectorAndAnUnknownSelectorThrows) {
  const PlayerProperty p = Populated();
  using T = PlayerProperty::PROPERTY_TYPE;
  EXPECT_EQ(p.GetCurrentValue(T::BLOOD), 150);
  EXPECT_EQ(p.GetCurrentValue(T::ENERGY), 240);
  EXPECT_EQ(p.GetCurrentValue(T::HUNGRY), 77);
  EXPECT_EQ(p.GetMaxValue(T::BLOOD), 220);
  EXPECT_EQ(p.GetMaxValue(T::ENERGY), 305);
  EXPECT_EQ(p.GetMaxValue(T::HUNGRY), 315);
  // Uses try and catch instead of EXPECT_THROW because the message is checked too: it must contain
  // "_type". FAIL is reached only if the call returns.
  try {
    (void)p.GetCurrentValue(static_cast<T>(3));
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("_type"), std::string::npos);
  }
  EXPECT_THROW((void)p.GetMaxValue(static_cast<T>(-1)), std::out_of_range);
}

TEST_F(PlayerPropertyTest, WithoutACurrentPlayerRecordTheEnergyBuffIsSkippedAndLogged) {
  // The test can still reach player directly, but the stat code no longer finds a current record
  // to put the buff in.
  PlayerVo::ResetHooksForTests();
  zs::test::LogCapture log;
  stats().SubEnergy(1);
  EXPECT_TRUE(player.buffVoList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Warning), 1) << log.Dump();
}

}  // namespace
