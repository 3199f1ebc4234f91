/*
 * Checks one garden plot's JSON form, its fallbacks and the test for a finished crop. Populated()
 * and Read() carry a plot through saving and loading, and the later tests compare its finish time
 * of 7200 with a run clock supplied through a static hook. That hook is shared by all plots, so
 * the last test depends on starting without one.
 */
#include "game/data/records/GardenVo.h"

#include "tests/game/data/RunMapRecordTest.h"

#include <functional>
#include <string>

namespace {

using namespace run_map_test;

class GardenVoTest : public RunMapRecordTest {
 protected:
  static GardenVo Populated() {
    GardenVo vo;
    vo.isAlreadyFixed = true;
    vo.isDuringUse = true;
    vo.index = 3;
    vo.finishTime = 7200;
    vo.fruitMetaID = "Item5001";
    return vo;
  }
  static GardenVo Read(const Json& json) {
    GardenVo vo;
    vo.FromJsonObject(json);
    return vo;
  }
};

TEST_F(GardenVoTest, PopulatedRecordRoundTripsToIdenticalText) {
  const Json first = Populated().ToJsonObject();
  EXPECT_EQ(first.dump(), R"({"a":true,"b":true,"c":3,"d":7200,"e":"Item5001"})");
  EXPECT_EQ(Read(first).ToJsonObject().dump(), first.dump());
}

// The getter returns text, since the members include a string besides flags and integers.
struct FallbackCase {
  const char* key;
  std::function<std::string(const GardenVo&)> field;
  std::string expected;
};

class GardenVoFallbackTest : public GardenVoTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(GardenVoFallbackTest, RemovedKeyGivesTheFallback) {
  Json json = Populated().ToJsonObject();
  json.erase(GetParam().key);
  EXPECT_EQ(GetParam().field(Read(json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GardenVoFallbackTest,
    ::testing::Values(FallbackCase{"a", [](const GardenVo& v) { return std::to_string(v.isAlreadyFixed); }, "0"},
                      FallbackCase{"b", [](const GardenVo& v) { return std::to_string(v.isDuringUse); }, "0"},
                      FallbackCase{"c", [](const GardenVo& v) { return std::to_string(v.index); }, "0"},
                      FallbackCase{"d", [](const GardenVo& v) { return std::to_string(v.finishTime); }, "-1"},
                      FallbackCase{"e", [](const GardenVo& v) { return v.fruitMetaID; }, ""}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string("key_") + info.param.key; });

// Index falls back to 0 but finish time to -1, and each damaged value logs its own error.
TEST_F(GardenVoTest, DamagedIndexAndFinishTimeTakeTheFallback) {
  zs::test::LogCapture log;
  const GardenVo vo = Read(Json::parse(R"({"c": -2, "d": -5})"));
  EXPECT_EQ(vo.index, 0);
  EXPECT_EQ(vo.finishTime, -1);
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

TEST_F(GardenVoTest, FinishedOnceTheRunClockReachesTheFinishTime) {
  int clock = 7199;
  // The hook holds the local by reference, so assigning to clock moves the run clock. The limit is
  // inclusive: 7199 is too early, 7200 is finished.
  GardenVo::SetRunClockSecondHook([&] { return clock; });
  const GardenVo vo = Populated();
  EXPECT_FALSE(vo.IsAlreadyFinish());
  clock = 7200;
  EXPECT_TRUE(vo.IsAlreadyFinish());
  // A plot without a crop counts as finished.
  EXPECT_TRUE(GardenVo::GetNewOne(1)->IsAlreadyFinish());
}

TEST_F(GardenVoTest, WithoutTheRunClockTheStartOfTheRunIsTaken) {
  zs::test::LogCapture log;
  // With no hook the clock counts as 0, which is before 7200, and a warning is logged. Passing the
  // second as an argument avoids the hook.
  EXPECT_FALSE(Populated().IsAlreadyFinish());
  EXPECT_EQ(log.Count(eng::LogType::Warning), 1);
  EXPECT_TRUE(Populated().IsAlreadyFinish(7200));
}

}  // namespace
