/*
 * Checks how one statistics call reaches two back ends, tracking and analytics, and what is
 * recorded for each. The fixture resets the process and then installs a recording sink, so
 * tracking has not started yet and events land in mEvents in the order they were written. The last
 * test leaves GameStatistics out and checks the text that the JSON lines sink puts on disk.
 */
#include "game/platform/GameStatistics.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/platform/JsonLinesStatisticsSink.h"
#include "game/platform/TrackingStaticProxy.h"
#include "tests/game/platform/RecordingStatisticsSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using Pairs = StatisticsSink::Pairs;

class GameStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    StatisticsSink::SetCurrent(std::make_unique<RecordingStatisticsSink>(&mEvents));
  }
  void TearDown() override {
    // Runs while mEvents still exists, since the sink was given its address.
    eng::ResetProcess();
  }

  std::vector<RecordingStatisticsSink::Event> mEvents;
};

TEST_F(GameStatisticsTest, FirstUseStartsTrackingBeforeTheEventAndBothBackEndsGetIt) {
  GameStatistics::instance().CustomEvent("gameStart", {{"index0", "Item3001"}, {"index1", "Item3003"}});

  ASSERT_EQ(mEvents.size(), 3u);
  EXPECT_EQ(mEvents[0].backEnd, "tracking");
  EXPECT_EQ(mEvents[0].name, "init");
  EXPECT_EQ(mEvents[1].backEnd, "tracking");
  EXPECT_EQ(mEvents[1].data, (Pairs{{"index0", "Item3001"}, {"index1", "Item3003"}}));
  // Only analytics gets the ChannelID pair, added after the caller's own; the tracking record
  // above holds just what the caller passed.
  EXPECT_EQ(mEvents[2].backEnd, "analytics");
  EXPECT_EQ(mEvents[2].data, (Pairs{{"index0", "Item3001"}, {"index1", "Item3003"}, {"ChannelID", "Google"}}));
}

TEST_F(GameStatisticsTest, EventWithoutParametersReachesAnalyticsWithOnlyTheChannel) {
  eng::Settings::Set(GlobalConfig::SETTING_CHANNEL_ID, "Steam");
  GameStatistics::instance().CustomEvent("gameStart");
  ASSERT_FALSE(mEvents.empty());
  EXPECT_EQ(mEvents.back().backEnd, "analytics");
  EXPECT_EQ(mEvents.back().data, (Pairs{{"ChannelID", "Steam"}}));
}

TEST_F(GameStatisticsTest, LoginGoesToAnalyticsFirstAndTrackingSendsNothing) {
  GameStatistics::instance().Login();
  ASSERT_EQ(mEvents.size(), 2u);  // init, then the analytics login
  EXPECT_EQ(mEvents[1].backEnd, "analytics");
  EXPECT_EQ(mEvents[1].name, "Login");
}

TEST_F(GameStatisticsTest, TrackingStartsOncePerProcess) {
  GameStatistics::instance().CustomEvent("a");
  GameStatistics::instance().CustomEvent("b");
  int inits = 0;
  for (const auto& e : mEvents) inits += e.name == "init";
  EXPECT_EQ(inits, 1);
}

TEST_F(GameStatisticsTest, TheAppKeyNeverReachesTheRecord) {
  eng::Settings::Set(TrackingStaticProxy::SETTING_APP_KEY, "0123456789abcdef0123456789abcdef");
  GameStatistics::instance().CustomEvent("x");
  // The searched text is half of the key, so a value that holds only part of the key fails as
  // well.
  for (const auto& e : mEvents) {
    for (const auto& [key, value] : e.data) EXPECT_EQ(value.find("0123456789abcdef"), std::string::npos);
  }
}

TEST(JsonLinesStatisticsSinkTest, AppendsOneObjectPerLineInTheDataFolder) {
  const auto was = eng::Application::persistentDataPath();
  const auto dir = std::filesystem::temp_directory_path() / "zs-stats-test";
  // The sink appends, so lines left by an earlier run would otherwise be read as the first two.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  eng::Application::SetPersistentDataPath(dir);

  JsonLinesStatisticsSink sink;
  sink.Write("analytics", "gameOver", {{"day", "3"}, {"hour", "7"}});
  // An event without pairs must still carry an empty data object.
  sink.Write("analytics", "Login", {});

  // The back end's name gives the file name. The sink is still alive here, so each Write must have
  // got its line to the file by itself.
  std::ifstream in(dir / "analytics-events.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"event":"gameOver","data":{"day":"3","hour":"7"}})");
  EXPECT_EQ(second, R"({"event":"Login","data":{}})");

  // The data path is process-wide and must not keep pointing to the folder removed next.
  eng::Application::SetPersistentDataPath(was);
  std::filesystem::remove_all(dir);
}

}  // namespace
