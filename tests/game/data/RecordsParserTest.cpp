/*
 * Holds the records parser to the behaviour of nlohmann's own parser: it must accept the same
 * texts with the same resulting values, and refuse the same malformed ones. The tests also cover
 * what is particular to it: a nesting limit, the release of a parsed tree and the reading of
 * packed records. Results are compared through a text form that shows node types as well as
 * values.
 */
#include "game/data/records/RecordsParser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Type and value of every node, so that an unsigned 5 and a signed 5 differ.
std::string Shape(const Json& json) {
  // type_name() says "number" for every kind of number, so the plus sign is needed to mark the
  // unsigned ones. Floats differ through their dump, as 5.0 against 5.
  std::string out = std::string(json.type_name()) + (json.is_number_unsigned() ? "+" : "") + ":";
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) out += "(" + key + "=" + Shape(value) + ")";
  } else if (json.is_array()) {
    for (const Json& value : json) out += "[" + Shape(value) + "]";
  } else {
    out += json.dump();
  }
  return out;
}

TEST(RecordsParserTest, ReadsEveryTextAsJsonParseDoes) {
  // Several cases sit on limits: 18446744073709551615 is the largest unsigned 64-bit value and the
  // next one up no longer fits an integer, as with -9223372036854775808 and the one below it. The
  // repeated key "b" checks that duplicates are resolved alike.
  const std::vector<std::string> texts = {
      "{}", "[]", " \t\r\n{ \"a\" : [ 1 , 2 ] }\n", "null", "true", "false", "\"\"", "0", "-0", "7",
      "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
      "0.5", "-1.25e3", "1E+2", "2e-3", "1e-400", "5e-324", "1.7976931348623157e308", "123456789012345678901234567890",
      R"("\" \\ \/ \b \f \n \r \t")", R"("\u0041\u00e9\u4e2d\ud83d\ude00\u0000")", "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x7f\"",
      R"({"b":1,"a":2,"b":3})", R"({"x":{"y":{"z":[{},[],{"k":"v"}]}}})",
      R"({"basic_a":{"x":3.5,"y":-1.25},"basic_b":{},"basic_c":"Zombie01","basic_d":"room1_z1","class":"b"})"};
  for (const std::string& text : texts) {
    const std::optional<Json> parsed = RecordsParser::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(Shape(*parsed), Shape(Json::parse(text))) << text;
  }
}

TEST(RecordsParserTest, RefusesWhatJsonParseRefuses) {
  // Besides broken syntax these hold lone surrogates, malformed UTF-8 and numbers too large for a
  // double. 1e400 is refused here although the tiny 1e-400 is accepted above.
  const std::vector<std::string> texts = {
      "", " ", "{", "}", "[1,]", "[1 2]", R"({"a" 1})", R"({"a":1,})", R"({a:1})", "{\"a\":1}x", "01", "1.", ".5",
      "-", "+1", "1e", "1e+", "tru", "nul", "\"open", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"",
      "\"\\ud800\\u0041\"", "\"tab\tinside\"", "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
      "\"\xff\"", "1e400", "-1e400", "[1]]", "{\"a\":1}}"};
  for (const std::string& text : texts) {
    // Guards the list itself. With exceptions turned off, nlohmann returns a discarded value for
    // invalid text.
    EXPECT_TRUE(Json::parse(text, nullptr, false).is_discarded()) << "test case is valid JSON: " << text;
    EXPECT_FALSE(RecordsParser::Parse(text)) << text;
  }
}

TEST(RecordsParserTest, RefusesNestingDeeperThanItsLimit) {
  // The brackets balance at every depth, so depth is the sole reason for a refusal: 257 levels
  // pass and 258 do not.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(RecordsParser::Parse(nested(257)));
  EXPECT_FALSE(RecordsParser::Parse(nested(258)));
  EXPECT_FALSE(RecordsParser::Parse(nested(100000)));
}

TEST(RecordsParserTest, TheGoldenStateReadsAsJsonParseReadsIt) {
  // Binary mode keeps the line ends as stored, which the exact text comparison below needs.
  std::ifstream in(ZS_TEST_FIXTURES "/records/GoldenSave.json", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Json> parsed = RecordsParser::Parse(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Shape(*parsed), Shape(Json::parse(text)));
  EXPECT_EQ(parsed->dump(2) + "\n", text);
  RecordsParser::Release(*parsed);
  // Release leaves an empty object behind, not a null value.
  EXPECT_TRUE(parsed->is_object());
  EXPECT_TRUE(parsed->empty());
}

TEST(RecordsParserTest, PackedRecordsReadAsTheirJson) {
  const Json records = Json::parse(R"({"c":{"a":true,"b":"x"},"b":[1,-2,2.5,null,{}],"b2":{"k":[]}})");
  const std::vector<std::uint8_t> packed = Json::to_msgpack(records);
  const std::optional<Json> parsed = RecordsParser::ParsePacked(std::string(packed.begin(), packed.end()));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Shape(*parsed), Shape(Json::from_msgpack(packed)));
  // With the last byte cut off the final value is incomplete, and the whole input must be refused
  // instead of giving a partial tree.
  EXPECT_FALSE(RecordsParser::ParsePacked(std::string(packed.begin(), packed.end() - 1)));
}

}  // namespace
