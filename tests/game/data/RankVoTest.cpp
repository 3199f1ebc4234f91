/*
 * Checks that a rank entry, a name with a time, is written as compact JSON and reads back to the
 * same text, and that absent or damaged members take fallback values with the expected number of
 * logged errors.
 */
#include "game/data/records/RankVo.h"

#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

namespace {

using records_test::Json;

class RankVoTest : public records_test::RecordsTest {};

TEST_F(RankVoTest, AnEntryWritesTheSameTextAfterReadingItBack) {
  const RankVo vo("Ann", 86400);
  EXPECT_EQ(vo.ToJsonObject().dump(), R"({"a":"Ann","b":86400})");
  EXPECT_EQ(records_test::RewrittenText(vo), vo.ToJsonObject().dump());
}

struct ReadCase {
  const char* json;
  const char* name;
  int time;
  int errors;
};

class RankVoReadTest : public RankVoTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RankVoReadTest, MissingOrDamagedMembersTakeTheFallback) {
  RankVo vo;
  zs::test::LogCapture log;
  vo.FromJsonObject(Json::parse(GetParam().json));
  EXPECT_EQ(vo.name, GetParam().name);
  EXPECT_EQ(vo.time, GetParam().time);
  EXPECT_EQ(log.Count(eng::LogType::Error), GetParam().errors) << log.Dump();
}

// The fallbacks are "---" for the name and 0 for the time. An absent or null member is silent,
// while a negative or fractional time logs an error, so the last row, with a null name and 1.5,
// expects one error and not two.
INSTANTIATE_TEST_SUITE_P(Cases, RankVoReadTest,
                         ::testing::Values(ReadCase{R"({"b": 60})", "---", 60, 0},
                                           ReadCase{R"({"a": "Bo"})", "Bo", 0, 0},
                                           ReadCase{R"({"a": "Bo", "b": -60})", "Bo", 0, 1},
                                           ReadCase{R"({"a": null, "b": 1.5})", "---", 0, 1}));

}  // namespace
