/*
 * Checks how one entry of the talk history is written to JSON and read back. A full record must
 * give identical text after a round trip, and absent or unusable members must fall back to the
 * dialogue type, time 0 and an empty id.
 */
#include "game/data/records/TalkHistoryVo.h"

#include "tests/game/data/RunMapRecordTest.h"

#include <string>

namespace {

using namespace run_map_test;

TalkHistoryVo Read(const Json& json) {
  TalkHistoryVo vo;
  vo.FromJsonObject(json);
  return vo;
}

class TalkHistoryVoTest : public RunMapRecordTest {};

TEST_F(TalkHistoryVoTest, PopulatedRecordRoundTripsToIdenticalText) {
  TalkHistoryVo vo;
  vo.type = TalkHistoryVo::TYPE_MISSION_ITEM;
  vo.time = 45000;
  vo.metaID = "Mission05";
  const Json first = vo.ToJsonObject();
  EXPECT_EQ(first.dump(), R"({"a":2,"b":45000,"c":"Mission05"})");
  EXPECT_EQ(Read(first).ToJsonObject().dump(), first.dump());
}

TEST_F(TalkHistoryVoTest, RemovedKeysGiveTheirFallbacks) {
  const Json full = Json::parse(R"({"a": 2, "b": 45000, "c": "Mission05"})");
  // Each step starts again from the full record, so exactly one key is missing at a time.
  Json json = full;
  json.erase("a");
  EXPECT_EQ(Read(json).type, TalkHistoryVo::TYPE_DIALOGUE);
  json = full;
  json.erase("b");
  EXPECT_EQ(Read(json).time, 0);
  json = full;
  json.erase("c");
  EXPECT_EQ(Read(json).metaID, "");
  // Type and time are still good here, so the empty id alone makes the record invalid.
  EXPECT_FALSE(Read(json).IsValid());
}

TEST_F(TalkHistoryVoTest, UnknownTypeAndNegativeTimeTakeTheFallback) {
  zs::test::LogCapture log;
  const TalkHistoryVo vo = Read(Json::parse(R"({"a": 9, "b": -3, "c": "Dialogue002"})"));
  EXPECT_EQ(vo.type, TalkHistoryVo::TYPE_DIALOGUE);
  EXPECT_EQ(vo.time, 0);
  EXPECT_EQ(vo.metaID, "Dialogue002");
  // One error for type 9 and one for time -3; the good id beside them is kept.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

}  // namespace
