/*
 * Checks that a learned skill keeps its id and level through JSON, where they are stored under "a"
 * and "b". One test compares the written text before and after a round trip; the table of cases
 * feeds incomplete or wrong input and checks both the values and the number of errors logged.
 */
#include "game/data/records/SkillVo.h"

#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

namespace {

using records_test::Json;

class SkillVoTest : public records_test::RecordsTest {};

TEST_F(SkillVoTest, ALearnedSkillWritesTheSameTextAfterReadingItBack) {
  const SkillVo vo("Skill07", 4);
  EXPECT_EQ(vo.ToJsonObject().dump(), R"({"a":"Skill07","b":4})");
  EXPECT_EQ(records_test::RewrittenText(vo), vo.ToJsonObject().dump());
}

struct ReadCase {
  const char* json;
  const char* id;
  int level;
  int errors;
};

class SkillVoReadTest : public SkillVoTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SkillVoReadTest, MissingOrDamagedMembersTakeTheFallback) {
  SkillVo vo;
  // Must exist before the read, as the errors are logged while reading.
  zs::test::LogCapture log;
  vo.FromJsonObject(Json::parse(GetParam().json));
  EXPECT_EQ(vo.ID, GetParam().id);
  EXPECT_EQ(vo.level, GetParam().level);
  EXPECT_EQ(log.Count(eng::LogType::Error), GetParam().errors) << log.Dump();
}

// An absent member falls back silently, while a present but unusable one also logs an error: -1
// becomes level 0 with one error, and two members of the wrong type give two.
INSTANTIATE_TEST_SUITE_P(Cases, SkillVoReadTest,
                         ::testing::Values(ReadCase{R"({"b": 2})", "", 2, 0},
                                           ReadCase{R"({"a": "Skill02"})", "Skill02", 0, 0},
                                           ReadCase{R"({"a": "Skill02", "b": -1})", "Skill02", 0, 1},
                                           ReadCase{R"({"a": 2, "b": "2"})", "", 0, 2}));

}  // namespace
