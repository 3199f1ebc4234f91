/*
 * Checks the saved form of the big-map actor record: the order of its keys, the fallback for each
 * missing one, and the reading of the boss record nested under "e". Populated supplies the source
 * values, and Read always fills a new record, so a member lost in the JSON cannot be hidden by an
 * earlier value.
 */
#include "game/data/records/BigMapActorVo.h"

#include "tests/game/data/RunMapRecordTest.h"

#include <functional>
#include <string>

namespace {

using namespace run_map_test;

class BigMapActorVoTest : public RunMapRecordTest {
 protected:
  // Each value differs from the fallback its key is expected to give, such as 12 against 0 or
  // false against true. Keep it so, or a fallback case could pass without the key being removed.
  static BigMapActorVo Populated() {
    BigMapActorVo vo;
    vo.x = 12;
    vo.y = 9;
    vo.metaID = "B002";
    vo.bossRemainSleepRoundNum = 2;
    vo.bossVo->blood = 850;
    vo.bossVo->prefabID = "Boss02";
    vo.isPlayedShowTimeCG = false;
    return vo;
  }
  static BigMapActorVo Read(const Json& json) {
    BigMapActorVo vo;
    vo.FromJsonObject(json);
    return vo;
  }
};

TEST_F(BigMapActorVoTest, PopulatedRecordRoundTripsToIdenticalText) {
  const Json first = Populated().ToJsonObject();
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  // The nested boss record writes its own class code, separate from the keys of the outer record.
  EXPECT_EQ(first["e"]["class"], "b");
  const BigMapActorVo back = Read(first);
  EXPECT_EQ(back.ToJsonObject().dump(), first.dump());
  EXPECT_EQ(back.bossVo->blood, 850);
}

// Each field is turned into text so that one table can compare numbers, strings and a flag;
// std::to_string gives "1" for true.
struct FallbackCase {
  const char* key;
  std::function<std::string(const BigMapActorVo&)> field;
  std::string expected;
};

class BigMapActorVoFallbackTest : public BigMapActorVoTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(BigMapActorVoFallbackTest, RemovedKeyGivesTheFallback) {
  Json json = Populated().ToJsonObject();
  json.erase(GetParam().key);
  EXPECT_EQ(GetParam().field(Read(json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BigMapActorVoFallbackTest,
    ::testing::Values(
        FallbackCase{"a", [](const BigMapActorVo& v) { return std::to_string(v.x); }, "0"},
        FallbackCase{"b", [](const BigMapActorVo& v) { return std::to_string(v.y); }, "0"},
        FallbackCase{"c", [](const BigMapActorVo& v) { return v.metaID; }, ""},
        FallbackCase{"d", [](const BigMapActorVo& v) { return std::to_string(v.bossRemainSleepRoundNum); }, "0"},
        FallbackCase{"e", [](const BigMapActorVo& v) { return std::to_string(v.bossVo->blood); }, "0"},
        // A record saved without "f" has played its presentation.
        FallbackCase{"f", [](const BigMapActorVo& v) { return std::to_string(v.isPlayedShowTimeCG); }, "1"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string("key_") + info.param.key; });

// held keeps a pointer from before the read. The reader must fill that object and not replace it,
// or anyone else holding the boss record would go on seeing old values.
TEST_F(BigMapActorVoTest, BossRecordIsReadIntoTheExistingActorRecord) {
  BigMapActorVo vo;
  const std::shared_ptr<ActorVo> held = vo.bossVo;
  vo.FromJsonObject(Json::parse(R"({"e": {"actor_a": 300, "class": "b"}})"));
  EXPECT_EQ(vo.bossVo, held);
  EXPECT_EQ(held->blood, 300);
}

// The two negative members log one error each, while the absent "c", "e" and "f" add none.
TEST_F(BigMapActorVoTest, NegativeTileAndRoundsReadAsZero) {
  zs::test::LogCapture log;
  const BigMapActorVo vo = Read(Json::parse(R"({"a": -3, "b": 4, "d": -1})"));
  EXPECT_EQ(vo.x, 0);
  EXPECT_EQ(vo.y, 4);
  EXPECT_EQ(vo.bossRemainSleepRoundNum, 0);
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

}  // namespace
