/*
 * Checks a record that packs 32 switches into one unsigned word, and the JSON form of that word. A
 * switch number selects a bit, and reading replaces the word with a valid value or 0.
 */
#include "game/data/records/BooleanSwitchVo.h"

#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

namespace {

using records_test::Json;

class BooleanSwitchVoTest : public records_test::RecordsTest {};

// 33 wraps to bit 1, which makes the word 2, and -1 wraps to bit 31.
TEST_F(BooleanSwitchVoTest, SwitchNumbersWrapAtThirtyTwo) {
  BooleanSwitchVo vo;
  vo.SetSwitch(33);
  EXPECT_EQ(vo.switchTarget, 2u);
  EXPECT_TRUE(vo.HasSwitch(1));
  EXPECT_TRUE(vo.HasSwitch(33));
  EXPECT_FALSE(vo.HasSwitch(0));

  vo.SetSwitch(1);  // already set
  EXPECT_EQ(vo.switchTarget, 2u);
  vo.SetSwitch(31);
  EXPECT_EQ(vo.switchTarget, 0x80000002u);
  EXPECT_TRUE(vo.HasSwitch(-1));
}

// Bits 0 and 31 make 2147483649. Written as a signed int it would be negative, and the reader
// turns negative numbers into 0.
TEST_F(BooleanSwitchVoTest, TheWordIsWrittenAsAnUnsignedNumberAndReadBack) {
  BooleanSwitchVo vo;
  vo.SetSwitch(0);
  vo.SetSwitch(31);
  EXPECT_EQ(vo.ToJsonObject().dump(), R"({"a":2147483649})");
  EXPECT_EQ(records_test::RewrittenText(vo), vo.ToJsonObject().dump());
}

struct ReadCase {
  const char* json;
  unsigned expected;
  int errors;
};

class BooleanSwitchVoReadTest : public BooleanSwitchVoTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(BooleanSwitchVoReadTest, OnlyA32BitUnsignedWordIsTaken) {
  BooleanSwitchVo vo;
  // A start value other than 0 shows that reading overwrites the word even when "a" is missing or
  // rejected.
  vo.switchTarget = 7;
  zs::test::LogCapture log;
  vo.FromJsonObject(Json::parse(GetParam().json));
  EXPECT_EQ(vo.switchTarget, GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), GetParam().errors) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Values, BooleanSwitchVoReadTest,
                         ::testing::Values(ReadCase{R"({"a": 4294967295})", 4294967295u, 0},
                                           ReadCase{R"({"a": 5})", 5u, 0}, ReadCase{R"({})", 0u, 0},
                                           ReadCase{R"({"a": -1})", 0u, 1}, ReadCase{R"({"a": 4294967296})", 0u, 1},
                                           ReadCase{R"({"a": "3"})", 0u, 1}, ReadCase{R"({"a": 1.5})", 0u, 1}));

}  // namespace
