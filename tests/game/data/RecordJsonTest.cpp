/*
 * Pins down how the shared JSON reader treats members that are absent, of the wrong type or out of
 * range. Each test parses a small text, asks a reader named "TestVo" for a member, and compares
 * the value or fallback together with the number of errors logged. Absent members are silent,
 * while unusable ones are logged.
 */
#include "game/data/records/RecordJson.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Json = RecordJson::Json;

struct IntCase {
  const char* json;
  int expected;
  int errors;
};

class RecordJsonIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RecordJsonIntTest, ReadsOrFallsBack) {
  zs::test::LogCapture log;
  const RecordJson reader("TestVo");
  // The fallback 7 appears as no input value in the cases, so a result of 7 can come from the
  // fallback alone.
  EXPECT_EQ(reader.Int(Json::parse(GetParam().json), "a", 7), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), GetParam().errors) << log.Dump();
}

// A float without a fraction is accepted, so 4.0 gives 4, while 4.5 is refused and not rounded.
// 9999999999 does not fit an int. Null, an absent key and a root that is no object fall back
// without an error.
INSTANTIATE_TEST_SUITE_P(Cases, RecordJsonIntTest,
                         ::testing::Values(IntCase{R"({"a": 3})", 3, 0}, IntCase{R"({})", 7, 0},
                                           IntCase{R"({"a": null})", 7, 0}, IntCase{R"({"a": "3"})", 7, 1},
                                           IntCase{R"({"a": 4.0})", 4, 0}, IntCase{R"({"a": 4.5})", 7, 1},
                                           IntCase{R"({"a": 9999999999})", 7, 1}, IntCase{R"([1])", 7, 0}));

struct FloatCase {
  const char* json;
  float expected;
  int errors;
};

class RecordJsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RecordJsonFloatTest, ReadsOrFallsBack) {
  zs::test::LogCapture log;
  const RecordJson reader("TestVo");
  EXPECT_EQ(reader.Float(Json::parse(GetParam().json), "a", 7.5f), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), GetParam().errors) << log.Dump();
  if (GetParam().errors > 0) {
    // The message must hold the reader's name and the key, so that a bad value can be found in a
    // large save.
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "TestVo \"a\"")) << log.Dump();
  }
}

// The largest finite float is accepted with either sign, but 3.5e38 lies just above it and is
// refused. A value too small for a float, such as 1e-300, becomes 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonFloatTest,
    ::testing::Values(FloatCase{R"({"a": 2.25})", 2.25f, 0}, FloatCase{R"({"a": 3})", 3.0f, 0},
                      FloatCase{R"({})", 7.5f, 0}, FloatCase{R"({"a": "1"})", 7.5f, 1},
                      FloatCase{R"({"a": 3.4028234663852886e38})", 3.4028234663852886e38f, 0},
                      FloatCase{R"({"a": -3.4028234663852886e38})", -3.4028234663852886e38f, 0},
                      FloatCase{R"({"a": 1e300})", 7.5f, 1}, FloatCase{R"({"a": -1e300})", 7.5f, 1},
                      FloatCase{R"({"a": 3.5e38})", 7.5f, 1}, FloatCase{R"({"a": 1e-300})", 0.0f, 0}));

TEST(RecordJsonTest, AVectorComponentBeyondTheFloatRangeReadsAsZero) {
  zs::test::LogCapture log;
  const RecordJson reader("TestVo");
  const eng::Vector3 v = reader.Vector3(Json::parse(R"({"p": {"x": 1e300, "y": 2}})"), "p");
  EXPECT_EQ(v.x, 0.0f);
  EXPECT_EQ(v.y, 2.0f);
  // The member's key is added to the reader's name for nested values, and the bad "x" does not
  // cost the valid "y".
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "TestVo.p \"x\"")) << log.Dump();
}

TEST(RecordJsonTest, CountsAndIndexesRefuseBadValues) {
  zs::test::LogCapture log;
  const RecordJson reader("TestVo");
  const Json json = Json::parse(R"({"n": -2, "i": 5, "j": 2, "k": -1})");
  EXPECT_EQ(reader.Count(json, "n", 0), 0);
  // The limit is exclusive: with 5 slots the valid indexes are 0 to 4, so 5 is refused.
  EXPECT_EQ(reader.Index(json, "i", 5, -1), -1);
  EXPECT_EQ(reader.Index(json, "j", 5, -1), 2);
  EXPECT_EQ(reader.Index(json, "k", 5, -1), -1);  // the fallback itself is fine
  // The errors come from "n" and "i". The -1 under "k" equals the fallback and is not logged.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "TestVo \"n\""));
}

TEST(RecordJsonTest, VectorsLeaveZeroComponentsOut) {
  // Leaving out zeros loses nothing, because the reader below gives 0 for an absent component.
  EXPECT_EQ(RecordJson::Vector3ToJson({3.5f, 0.0f, 0.0f}).dump(), R"({"x":3.5})");
  EXPECT_EQ(RecordJson::Vector3ToJson({}).dump(), "{}");
  EXPECT_EQ(RecordJson::Vector3ToJson({0.0f, -1.0f, 2.0f}).dump(), R"({"y":-1.0,"z":2.0})");

  const RecordJson reader("TestVo");
  const eng::Vector3 v = reader.Vector3(Json::parse(R"({"p": {"y": 2}})"), "p");
  EXPECT_EQ(v.x, 0.0f);
  EXPECT_EQ(v.y, 2.0f);
  EXPECT_EQ(reader.Vector3(Json::parse("{}"), "p").x, 0.0f);
}

TEST(RecordJsonTest, NestedMembersOfTheWrongTypeAreIgnoredAndLogged) {
  zs::test::LogCapture log;
  const RecordJson reader("TestVo");
  const Json json = Json::parse(R"({"list": {}, "obj": [], "ok": []})");
  EXPECT_EQ(reader.Array(json, "list"), nullptr);
  EXPECT_EQ(reader.Object(json, "obj"), nullptr);
  EXPECT_NE(reader.Array(json, "ok"), nullptr);
  // An absent member gives the same null pointer as one of the wrong type but is not logged, hence
  // two errors for three null results.
  EXPECT_EQ(reader.Array(json, "missing"), nullptr);
  EXPECT_EQ(log.Count(eng::LogType::Error), 2);
}

}  // namespace
