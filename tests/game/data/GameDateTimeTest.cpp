/*
 * Tests the run clock, a counter of seconds from which day, hour and minute are derived, and its
 * effect on the player's buffs. AddSecond moves the counter, refreshes the derived fields, and
 * then judges the night buff and the timed buffs of the player it gets through the PlayerVo hooks.
 * SetClock places the clock without touching buffs, so a test can choose its start and let one
 * AddSecond do the work. Saving keeps the counter alone, so a clock that was read needs
 * Recalculate before its derived fields are right.
 */
#include "game/data/records/GameDateTime.h"

#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/PlayerRecordTest.h"

#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Shorthand for the case tables. The Seconds cases also use plain numbers, such as 72000 for hour
// 20 and 86400 for day 1, so a wrong constant would show.
constexpr int H = GameDateTime::HOUS_SECOND;
constexpr int D = GameDateTime::DAY_SECOND;
constexpr int M = GameDateTime::MIN_SECOND;

// The run's clock advances the buffs of `player`.
class GameDateTimeTest : public PlayerRecordTest {
 protected:
  void SetUp() override {
    // Set after the base class's SetUp, so that these hooks are the ones in force. They capture
    // this and are valid only while the test object lives.
    PlayerRecordTest::SetUp();
    PlayerVo::SetHooks({
        .currentPlayerVo = [this] { return &player; },
        .runClockSecond = [this] { return clock.secondFromStart; },
        .recalcuatePlayerBasicProperty = [] {},
    });
  }

  // Goes around AddSecond, so no buff is added or removed, even when the clock lands in the night.
  void SetClock(int seconds) {
    clock.secondFromStart = seconds;
    clock.Recalculate();
  }

  // Counts instead of asking whether the buff is there, so a buff added twice shows as 2.
  int NightBuffs() const {
    int n = 0;
    for (const BuffVo& buff : player.buffVoList) n += buff.buffID == GlobalConfig::BUFF_ID_IN_NIGHT ? 1 : 0;
    return n;
  }

  GameDateTime clock;
};

struct Derived {
  int seconds;
  int day;
  int hour;
  int min;
};

class GameDateTimeDerivedTest : public GameDateTimeTest, public ::testing::WithParamInterface<Derived> {};

TEST_P(GameDateTimeDerivedTest, DayHourAndMinuteByTruncatingDivision) {
  SetClock(GetParam().seconds);
  EXPECT_EQ(clock.day, GetParam().day);
  EXPECT_EQ(clock.hour, GetParam().hour);
  EXPECT_EQ(clock.min, GetParam().min);
}

// Negative counters round toward zero. Minus 3660 seconds is day 0, hour -1 and minute -1, while
// -1 gives zeros throughout instead of the last minute of the day before.
INSTANTIATE_TEST_SUITE_P(Seconds, GameDateTimeDerivedTest,
                         ::testing::Values(Derived{0, 0, 0, 0}, Derived{59, 0, 0, 0}, Derived{60, 0, 0, 1},
                                           Derived{21600, 0, 6, 0}, Derived{71999, 0, 19, 59},
                                           Derived{72000, 0, 20, 0}, Derived{86399, 0, 23, 59},
                                           Derived{86400, 1, 0, 0}, Derived{3 * D + 5 * H + 61, 3, 5, 1},
                                           Derived{-1, 0, 0, 0}, Derived{-H - M, 0, -1, -1},
                                           Derived{-D - 1, -1, 0, 0}),
                         [](const ::testing::TestParamInfo<Derived>& info) {
                           // A minus sign is not allowed in a test name, so -1 becomes "minus1".
                           const int s = info.param.seconds;
                           return (s < 0 ? "minus" + std::to_string(-s) : std::to_string(s));
                         });

struct NightCase {
  int seconds;
  bool night;
};

class GameDateTimeNightTest : public GameDateTimeTest, public ::testing::WithParamInterface<NightCase> {};

TEST_P(GameDateTimeNightTest, NightRunsFromEightInTheEveningToFiveInTheMorning) {
  // Landing on the second from a buff-free start, and from a start with the buff.
  SetClock(GetParam().seconds);
  // Adding zero seconds judges the buffs without moving the clock off the second under test.
  clock.AddSecond(0);
  EXPECT_EQ(NightBuffs(), GetParam().night ? 1 : 0);
  player.buffVoList.clear();
  // Starting with the buff tests the other direction: by night it must stay single, by day it must
  // go.
  player.AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_IN_NIGHT));
  clock.AddSecond(0);
  EXPECT_EQ(NightBuffs(), GetParam().night ? 1 : 0);
}

// The cases sit on both sides of each edge. 19:59:59 is still day and 20:00:00 is night; 04:59:59
// is still night and 05:00:00 is day.
INSTANTIATE_TEST_SUITE_P(Hours, GameDateTimeNightTest,
                         ::testing::Values(NightCase{19 * H + 59 * M + 59, false}, NightCase{20 * H, true},
                                           NightCase{23 * H + 59 * M + 59, true}, NightCase{D, true},
                                           NightCase{D + 4 * H + 59 * M + 59, true}, NightCase{D + 5 * H, false},
                                           NightCase{21600, false}),
                         [](const ::testing::TestParamInfo<NightCase>& info) {
                           return "second" + std::to_string(info.param.seconds);
                         });

TEST_F(GameDateTimeTest, CrossingEightAddsTheNightBuffOnceAndCrossingFiveRemovesIt) {
  SetClock(20 * H - 1);
  clock.AddSecond(1);
  ASSERT_EQ(NightBuffs(), 1);
  const BuffVo& night = *player.GetBuffVoByID(GlobalConfig::BUFF_ID_IN_NIGHT);
  EXPECT_EQ(night.finishTime, -1);
  EXPECT_EQ(night.durationTime, -1) << "the night buff is never timed";
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));
  // Clears the pending events, so the next check sees only what the following advance sends.
  EventLog::EndFrame();

  clock.AddSecond(4 * H);
  EXPECT_EQ(NightBuffs(), 1) << "not doubled";
  // An advance that leaves the buffs as they were must not announce a change.
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));

  clock.AddSecond(5 * H - 1);  // 04:59:59
  EXPECT_EQ(NightBuffs(), 1);
  clock.AddSecond(1);
  EXPECT_EQ(clock.hour, 5);
  EXPECT_EQ(NightBuffs(), 0);
  EXPECT_TRUE(EventLog::Pending(NotifyConfig::BUFF_VO_NUM_CHANGE));
}

// Only the hour of arrival counts, not the nights passed on the way. From 06:00, 3 days and 15
// hours lead to day 3, 21:00.
TEST_F(GameDateTimeTest, OneAdvanceOverSeveralDaysJudgesTheHourItLandsOn) {
  SetClock(21600);
  clock.AddSecond(3 * D + 15 * H);  // day 3, 21:00
  EXPECT_EQ(clock.day, 3);
  EXPECT_EQ(clock.hour, 21);
  EXPECT_EQ(NightBuffs(), 1);

  clock.AddSecond(2 * D);  // day 5, 21:00: night to night
  EXPECT_EQ(NightBuffs(), 1);

  clock.AddSecond(4 * D + 10 * H);  // day 10, 07:00
  EXPECT_EQ(clock.day, 10);
  EXPECT_EQ(NightBuffs(), 0);

  clock.AddSecond(3 * D);  // day to day over three nights
  EXPECT_EQ(clock.day, 13);
  EXPECT_EQ(NightBuffs(), 0);
}

TEST_F(GameDateTimeTest, AdvancingEndsTimedBuffsAtTheirFinishSecond) {
  SetClock(29000);
  // Ends at second 30000 of the run. 29000 + 999 is one second short, and the next second reaches
  // it, so the finish second itself no longer counts as active.
  player.AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_NO_SLEEP, 30000, 7200));
  clock.AddSecond(999);
  EXPECT_TRUE(player.HasBuff(GlobalConfig::BUFF_ID_NO_SLEEP)) << "still active at 29999";
  clock.AddSecond(1);
  EXPECT_FALSE(player.HasBuff(GlobalConfig::BUFF_ID_NO_SLEEP));
}

TEST_F(GameDateTimeTest, AdvancingByZeroStillJudgesTheNightAndTheTimedBuffs) {
  clock.secondFromStart = 22 * H;  // moved without Recalculate: the hour is still 0
  player.AddBuffVo(BuffVo(GlobalConfig::BUFF_ID_NO_SLEEP, 100, 50));
  clock.AddSecond(0);
  EXPECT_EQ(clock.hour, 22);
  EXPECT_EQ(NightBuffs(), 1);
  EXPECT_FALSE(player.HasBuff(GlobalConfig::BUFF_ID_NO_SLEEP));
}

// CalculateNightBuff reads the hour field and not the counter, so after moving the counter
// Recalculate has to come first.
TEST_F(GameDateTimeTest, NightBuffFollowsTheHourOfTheLastRecalculate) {
  clock.secondFromStart = 22 * H;
  clock.CalculateNightBuff();  // hour still 0 from construction: night
  EXPECT_EQ(NightBuffs(), 1);
  clock.hour = 12;
  clock.CalculateNightBuff();
  EXPECT_EQ(NightBuffs(), 0);
}

TEST_F(GameDateTimeTest, WithoutACurrentPlayerTheClockStillAdvances) {
  PlayerVo::ResetHooksForTests();
  zs::test::LogCapture log;
  SetClock(20 * H);
  clock.AddSecond(60);
  EXPECT_EQ(clock.min, 1);
  // The count covers SetClock and AddSecond together.
  EXPECT_EQ(log.Count(eng::LogType::Warning), 2) << log.Dump();
}

TEST_F(GameDateTimeTest, SavesOnlyTheCounterAndReadingLeavesTheDerivedFields) {
  SetClock(21600);
  EXPECT_EQ(clock.ToJsonObject().dump(), R"({"a":21600})");

  GameDateTime read;
  read.FromJsonObject(Json::parse(R"({"a":90061})"));
  // 90061 is 86400 + 3600 + 60 + 1, so each derived field becomes 1 once Recalculate has run.
  EXPECT_EQ(read.secondFromStart, 90061);
  EXPECT_EQ(read.day, 0);
  EXPECT_EQ(read.hour, 0);
  EXPECT_EQ(read.min, 0);
  read.Recalculate();
  EXPECT_EQ(read.day, 1);
  EXPECT_EQ(read.hour, 1);
  EXPECT_EQ(read.min, 1);
  EXPECT_EQ(read.ToJsonObject().dump(), R"({"a":90061})");
  EXPECT_TRUE(player.buffVoList.empty()) << "loading touches no buff";
}

TEST_F(GameDateTimeTest, MissingOrBadCounterReadsAsZero) {
  struct Case {
    const char* json;
    int logLines;
  };
  // A missing counter is normal and logs nothing, while a negative number, a string and a fraction
  // each log one error.
  for (const Case& c : {Case{"{}", 0}, Case{R"({"a":-5})", 1}, Case{R"({"a":"21600"})", 1},
                        Case{R"({"a":1.5})", 1}}) {
    GameDateTime read;
    // A value other than zero shows that reading really writes the counter, even when the key is
    // absent.
    read.secondFromStart = 777;
    zs::test::LogCapture log;
    read.FromJsonObject(Json::parse(c.json));
    EXPECT_EQ(read.secondFromStart, 0) << c.json;
    EXPECT_EQ(log.Count(eng::LogType::Error), c.logLines) << c.json << log.Dump();
  }
}

TEST_F(GameDateTimeTest, HoursOfADurationAndTheLogText) {
  EXPECT_FLOAT_EQ(GameDateTime::GetHour(5400), 1.5f);
  // GetHour keeps the fraction and the sign, whereas the clock's hour field would be 0 for -1800
  // seconds.
  EXPECT_FLOAT_EQ(GameDateTime::GetHour(-1800), -0.5f);
  EXPECT_FLOAT_EQ(GameDateTime::GetHour(0), 0.0f);
  SetClock(D + 2 * H + 3 * M);
  EXPECT_EQ(clock.ToString(), "1 天  2 小时  3 分钟");
}

}  // namespace
