/*
 * Pins the byte layout of the game's request and reply frames, and how damaged or odd frames are
 * decoded. Encoding is compared with literal bytes, so a change of field order, width or byte
 * order shows up even if encoder and decoder change together. Decoding runs through two tables of
 * named cases, one for replies and one for requests, and round trips then join the two directions.
 * The two decoders differ in strictness: a reply may have trailing bytes or a negative length, a
 * request may not.
 */
#include "game/net/GameFrameCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Status = GameFrameCodec::Reply::Status;

// Takes ints so that values such as 0xEF can be written without a narrowing error in a braced list
// of char. Each is cut to one byte, and zero bytes are kept because the string grows by push_back
// and not from a C string.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// --- Request frames, byte for byte -----------------------------------------

TEST(GameFrameCodecTest, RequestFrameIsCommandLengthPayloadNumberLittleEndian) {
  // 1007 is 0x03EF, so the two command bytes are EF 03. Then come the length 3 in four bytes, the
  // payload, and the request number 1 in four bytes.
  EXPECT_EQ(GameFrameCodec::EncodeRequest(1007, "abc", 1),
            Bytes({0xEF, 0x03, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c', 0x01, 0x00, 0x00, 0x00}));
}

TEST(GameFrameCodecTest, EmptyPayloadGivesTenByteFrameWithLengthZero) {
  // The smallest frame is 2 + 4 + 0 + 4 = 10 bytes. The number 258 is 0x0102 and so ends the frame
  // as 02 01 00 00, which would expose a swapped byte order.
  EXPECT_EQ(GameFrameCodec::EncodeRequest(1031, "", 258),
            Bytes({0x07, 0x04, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00}));
}

TEST(GameFrameCodecTest, LongPayloadLengthUsesAllFourBytes) {
  // The length 0x010203 has a different value in each of its low three bytes, so a length cut to
  // 16 bits or written in the wrong order cannot pass.
  const std::string payload(0x010203, 'x');
  const std::string frame = GameFrameCodec::EncodeRequest(1001, payload, std::numeric_limits<std::int32_t>::max());
  // 6 bytes stand before the payload (command and length) and 4 after it (request number).
  ASSERT_EQ(frame.size(), 6u + payload.size() + 4u);
  EXPECT_EQ(frame.substr(0, 6), Bytes({0xE9, 0x03, 0x03, 0x02, 0x01, 0x00}));
  EXPECT_EQ(frame.substr(frame.size() - 4), Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(GameFrameCodecTest, ReplyFrameIsCodeUnusedLengthPayload) {
  // A reply header is 8 bytes: a 16-bit code, a second 16-bit value that is 0 unless passed, and a
  // 32-bit length. Unlike a request, nothing follows the payload.
  EXPECT_EQ(GameFrameCodec::EncodeReply(0, "hi"), Bytes({0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 'h', 'i'}));
  // -5 in two's complement is 0xFFFB, sent as FB FF. The 9 lands in the second short.
  EXPECT_EQ(GameFrameCodec::EncodeReply(-5, "", 9), Bytes({0xFB, 0xFF, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// --- Reply decoding ---------------------------------------------------------

struct ReplyCase {
  const char* name;
  std::string body;
  Status status;
  // The defaults let a row leave out what does not apply, so a success row without these two
  // expects code 0 and an empty payload.
  std::int16_t errorCode = 0;
  std::string payload{};
};

// gtest finds this by argument-dependent lookup and prints the case name in a failure, not a raw
// dump of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class GameFrameCodecReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(GameFrameCodecReply, Decodes) {
  const ReplyCase& c = GetParam();
  const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(c.body);
  EXPECT_EQ(reply.status, c.status);
  // A malformed reply must explain itself and hand over no partial payload. Its error code is not
  // compared, so callers should go by the status first.
  if (c.status == Status::Malformed) {
    EXPECT_FALSE(reply.problem.empty());
    EXPECT_EQ(reply.payload, "");
  } else {
    EXPECT_EQ(reply.errorCode, c.errorCode);
    EXPECT_EQ(reply.payload, c.payload);
  }
}

// The order of checks matters in these rows. With a non-zero code two bytes are enough: 07 00 55
// is error 7 although the header is incomplete. With code 0 the full 8-byte header is needed, so
// seven zero bytes are malformed. After that a positive length must fit in what follows: length 5
// with only 'a' 'b' behind it is malformed, while length 2 with four bytes behind it gives "ab".
INSTANTIATE_TEST_SUITE_P(
    Table, GameFrameCodecReply,
    ::testing::Values(
        ReplyCase{"EmptyBody", "", Status::Malformed},
        ReplyCase{"OneByte", Bytes({0x00}), Status::Malformed},
        ReplyCase{"OneByteOfACode", Bytes({0x07}), Status::Malformed},
        ReplyCase{"ThreeBytesCodeZero", Bytes({0x00, 0x00, 0x00}), Status::Malformed},
        ReplyCase{"SevenBytesCodeZero", Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), Status::Malformed},
        // A non-zero code is the answer; nothing after it is read.
        ReplyCase{"CodeAloneIsServerError", Bytes({0x07, 0x00}), Status::ServerError, 7},
        ReplyCase{"ThreeBytesWithCode", Bytes({0x07, 0x00, 0x55}), Status::ServerError, 7},
        ReplyCase{"NegativeServerCode", Bytes({0xFB, 0xFF, 0x00, 0x00}), Status::ServerError, -5},
        ReplyCase{"CodeWithGarbageLength", Bytes({0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F}),
                  Status::ServerError, 258},
        ReplyCase{"LengthZero", Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), Status::Success},
        ReplyCase{"LengthZeroWithTrailingBytes", Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01}),
                  Status::Success},
        ReplyCase{"ExactPayload", Bytes({0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}),
                  Status::Success, 0, "abc"},
        ReplyCase{"TrailingBytesIgnored", Bytes({0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd'}),
                  Status::Success, 0, "ab"},
        ReplyCase{"SecondShortHasNoEffect", Bytes({0x00, 0x00, 0x34, 0x12, 0x01, 0x00, 0x00, 0x00, 'z'}),
                  Status::Success, 0, "z"},
        // Declared more than it carries: never a success with a cut payload.
        ReplyCase{"BodyShorterThanPayload", Bytes({0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 'a', 'b'}),
                  Status::Malformed},
        ReplyCase{"HeaderOnlyButPayloadDeclared", Bytes({0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}),
                  Status::Malformed},
        ReplyCase{"HugeDeclaredLength", Bytes({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
                  Status::Malformed},
        // A length of 0 or below reads no payload, whatever follows.
        ReplyCase{"MinusOneIsNoPayload", Bytes({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}), Status::Success},
        ReplyCase{"NegativeLengthWithBytesAfterIt", Bytes({0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b'}),
                  Status::Success},
        ReplyCase{"MostNegativeLength", Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 'a'}),
                  Status::Success},
        ReplyCase{"NegativeLengthInAShortHeader", Bytes({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF}),
                  Status::Malformed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameFrameCodecTest, ReplyRoundTripsWithBinaryPayload) {
  // Zero bytes at both ends catch code that treats the payload as a C string, and 0xFF and 0x80
  // catch sign extension. The second short is -1 here to show that it does not disturb the
  // decoding.
  const std::string payload = Bytes({0x00, 0xFF, 0x80, 0x01, 0x00});
  const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(GameFrameCodec::EncodeReply(0, payload, -1));
  EXPECT_EQ(reply.status, Status::Success);
  EXPECT_EQ(reply.payload, payload);
}

// --- Request decoding (the server's side) -----------------------------------

struct RequestCase {
  const char* name;
  std::string body;
  bool ok;
  std::int16_t commandId = 0;
  std::string payload{};
  std::int32_t number = 0;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class GameFrameCodecRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(GameFrameCodecRequest, Decodes) {
  const RequestCase& c = GetParam();
  std::string problem;
  const std::optional<GameFrameCodec::Request> request = GameFrameCodec::DecodeRequest(c.body, &problem);
  // ASSERT and not EXPECT, because the lines below dereference the optional. The decoder's own
  // reason is printed if the outcome is the wrong one.
  ASSERT_EQ(request.has_value(), c.ok) << problem;
  if (!c.ok) {
    EXPECT_FALSE(problem.empty());
    return;
  }
  EXPECT_EQ(request->commandId, c.commandId);
  EXPECT_EQ(request->payload, c.payload);
  EXPECT_EQ(request->requestNumber, c.number);
}

// A request must have exactly 6 + length + 4 bytes. The "PayloadCutShort" row declares 5 and so
// needs 15 bytes but has 11; "TrailingBytes" declares 0 and has 11 where 10 are needed. A negative
// length is refused here, though a reply accepts it as no payload. In the "Payload" row the number
// 01 00 00 80 is 0x80000001, the lowest 32-bit value plus one.
INSTANTIATE_TEST_SUITE_P(
    Table, GameFrameCodecRequest,
    ::testing::Values(
        RequestCase{"EmptyPayload", Bytes({0x07, 0x04, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}), true, 1031, "",
                    3},
        RequestCase{"Payload", Bytes({0xEF, 0x03, 0x02, 0x00, 0x00, 0x00, 'o', 'k', 0x01, 0x00, 0x00, 0x80}), true,
                    1007, "ok", std::numeric_limits<std::int32_t>::min() + 1},
        RequestCase{"Empty", "", false},
        RequestCase{"ThreeBytes", Bytes({0xEF, 0x03, 0x00}), false},
        RequestCase{"NoRequestNumber", Bytes({0xEF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}), false},
        RequestCase{"PayloadCutShort", Bytes({0xEF, 0x03, 0x05, 0x00, 0x00, 0x00, 'a', 0x01, 0x00, 0x00, 0x00}), false},
        RequestCase{"TrailingBytes", Bytes({0xEF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}), false},
        RequestCase{"NegativeLength", Bytes({0xEF, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameFrameCodecTest, RequestRoundTrips) {
  const std::string payload = Bytes({0x0A, 0x00, 0xFF});
  // Negative command and request numbers must keep their sign through both widths, 16 and 32 bits.
  // The problem argument is optional and left out here.
  const auto request = GameFrameCodec::DecodeRequest(GameFrameCodec::EncodeRequest(-2, payload, -7));
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->commandId, -2);
  EXPECT_EQ(request->payload, payload);
  EXPECT_EQ(request->requestNumber, -7);
}

}  // namespace
