/*
 * Checks the JSON form of BuffVo by comparing whole texts, which covers values and key order
 * together. Read fills a new record each time, so a wrong or missing member has to show its
 * fallback and cannot keep an older value.
 */
#include "game/data/records/BuffVo.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

BuffVo Read(const Json& json) {
  BuffVo vo;
  vo.FromJsonObject(json);
  return vo;
}

TEST(BuffVoTest, PopulatedRoundTripGivesIdenticalTextInKeyOrder) {
  const BuffVo buff("Buff001", 30000, 7200);
  const std::string first = buff.ToJsonObject().dump();
  EXPECT_EQ(first, R"({"a":"Buff001","b":30000,"c":7200})");
  EXPECT_EQ(Read(Json::parse(first)).ToJsonObject().dump(), first);
}

// The two numbers start at -1, the same value that reading gives when "b" or "c" is missing.
TEST(BuffVoTest, ConstructedWithoutFinishOrDuration) {
  EXPECT_EQ(BuffVo().ToJsonObject().dump(), R"({"a":"","b":-1,"c":-1})");
}

TEST(BuffVoTest, MissingKeyTakesItsFallback) {
  struct Case {
    const char* key;
    const char* expected;
  };
  for (const Case& c : {Case{"a", R"({"a":"","b":30000,"c":7200})"}, Case{"b", R"({"a":"Buff001","b":-1,"c":7200})"},
                        Case{"c", R"({"a":"Buff001","b":30000,"c":-1})"}}) {
    // Built again for each case, so exactly one key is missing and the other two must keep their
    // values.
    Json json = BuffVo("Buff001", 30000, 7200).ToJsonObject();
    json.erase(c.key);
    // A new capture for each case; no line of any type is accepted, since a missing key is not an
    // error.
    zs::test::LogCapture log;
    EXPECT_EQ(Read(json).ToJsonObject().dump(), c.expected) << c.key;
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

TEST(BuffVoTest, WrongTypeTakesTheFallbackWithOneLogLine) {
  struct Case {
    const char* key;
    Json value;
    const char* expected;
  };
  // The text "30000" is not converted to a number, although its digits would fit; it gives -1 like
  // any other wrong type.
  for (const Case& c : {Case{"a", 2, R"({"a":"","b":30000,"c":7200})"},
                        Case{"b", "30000", R"({"a":"Buff001","b":-1,"c":7200})"},
                        Case{"c", Json::array(), R"({"a":"Buff001","b":30000,"c":-1})"}}) {
    Json json = BuffVo("Buff001", 30000, 7200).ToJsonObject();
    json[c.key] = c.value;
    zs::test::LogCapture log;
    EXPECT_EQ(Read(json).ToJsonObject().dump(), c.expected) << c.key;
    EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  }
}

}  // namespace
