/*
 * Checks how the head of an HTTP request is judged, under limits small enough for short strings to
 * cross. A table runs complete heads through Parse and compares the refusal status, where 0 means
 * accepted. The other tests cover the head rebuilt for forwarding, CheckPartial for bytes that
 * arrive before the blank line, and FindEnd for where the head stops.
 */
#include "server/http/RequestHead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gs::RequestHead;
using gs::RequestLimits;

// The strings at the edge of a limit are sized for these exact values, so a changed limit means
// resizing them.
RequestLimits Small() {
  RequestLimits limits;
  limits.requestLineBytes = 64;
  limits.headBytes = 256;
  limits.headerCount = 4;
  limits.bodyBytes = 100;
  return limits;
}

struct HeadCase {
  const char* name;
  std::string head;
  int refusal;
};

TEST(RequestHeadTest, AcceptsWhatTheServerServesAndRefusesTheRestWithItsStatus) {
  // A body of 100 is accepted and 101 gets 413; the long line of 5 + 60 + 9 = 74 bytes passes 64
  // and gets 414. The 20-digit length is 2^64 + 1, which would wrap to 1 in 64 bits, so it must be
  // refused and not read as a tiny body. Two lengths are refused even when they agree.
  const HeadCase cases[] = {
      {"get", "GET /AssetBundles/Android/a HTTP/1.1\r\nHost: h\r\n\r\n", 0},
      {"head", "HEAD / HTTP/1.0\r\n\r\n", 0},
      {"get with an empty body", "GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 0},
      {"post", "POST /game HTTP/1.1\r\nContent-Length: 100\r\nContent-Encoding: identity\r\n\r\n", 0},
      {"post without a length", "POST /game HTTP/1.1\r\n\r\n", 0},
      {"get with a body", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\n", 400},
      {"get chunked", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"head with a body", "HEAD / HTTP/1.1\r\ncontent-length: 1\r\n\r\n", 400},
      {"post chunked", "POST /game HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
      {"post too large", "POST /game HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413},
      {"length of 20 digits", "POST /game HTTP/1.1\r\nContent-Length: 18446744073709551617\r\n\r\n", 400},
      {"two lengths", "POST /game HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\n", 400},
      {"signed length", "POST /game HTTP/1.1\r\nContent-Length: +1\r\n\r\n", 400},
      {"compressed body", "POST /game HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 9\r\n\r\n", 415},
      {"other expectation", "POST /game HTTP/1.1\r\nExpect: magic\r\n\r\n", 417},
      {"other method", "PUT /game HTTP/1.1\r\nContent-Length: 1\r\n\r\n", 405},
      {"http 2", "GET / HTTP/2.0\r\n\r\n", 505},
      {"no version", "GET /\r\n\r\n", 400},
      {"two spaces", "GET  / HTTP/1.1\r\n\r\n", 400},
      {"absolute target", "GET http://h/ HTTP/1.1\r\n\r\n", 400},
      {"bare line feed in a header", "GET / HTTP/1.1\r\nA: b\nContent-Length: 5\r\n\r\n", 400},
      {"bare carriage return", "GET / HTTP/1.1\r\nA: b\rc\r\n\r\n", 400},
      {"space before the colon", "GET / HTTP/1.1\r\nContent-Length : 5\r\n\r\n", 400},
      {"folded line", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400},
      {"no colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
      {"long line", "GET /" + std::string(60, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"too many headers", "GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n", 431},
      {"long head", "GET / HTTP/1.1\r\nA: " + std::string(250, 'a') + "\r\n\r\n", 431},
  };
  for (const HeadCase& c : cases) {
    EXPECT_EQ(RequestHead::Parse(c.head, Small()).refusal, c.refusal) << c.name;
  }
}

TEST(RequestHeadTest, TheHeadHandedOnIsTheSameLinesWithoutExpect) {
  const RequestHead head = RequestHead::Parse(
      "POST /game HTTP/1.1\r\nHost: h\r\nExpect: 100-Continue\r\nContent-Length: 7\r\n\r\n", Small());
  ASSERT_TRUE(head.accepted());
  EXPECT_TRUE(head.expectContinue);
  EXPECT_EQ(head.method, "POST");
  EXPECT_EQ(head.contentLength, 7u);
  // Expect is gone from the forwarded head and lives on only as the expectContinue flag; the other
  // lines keep their order and spelling.
  EXPECT_EQ(head.forward, "POST /game HTTP/1.1\r\nHost: h\r\nContent-Length: 7\r\n\r\n");
}

TEST(RequestHeadTest, AHeadStillArrivingIsRefusedOnceItPassesALimit) {
  const RequestLimits limits = Small();
  EXPECT_EQ(RequestHead::CheckPartial("GET / HT", limits), 0);
  EXPECT_EQ(RequestHead::CheckPartial(std::string(63, 'a'), limits), 0);
  EXPECT_EQ(RequestHead::CheckPartial(std::string(64, 'a'), limits), 414);
  // The request line with its CRLF takes 16 bytes, so 239 more make 255 and pass, while 240 make
  // 256, which already counts as too long.
  EXPECT_EQ(RequestHead::CheckPartial("GET / HTTP/1.1\r\n" + std::string(239, 'a'), limits), 0);
  EXPECT_EQ(RequestHead::CheckPartial("GET / HTTP/1.1\r\n" + std::string(240, 'a'), limits), 431);
  // The result is the offset just past the blank line, 14 + 4 = 18, where the body starts.
  EXPECT_EQ(RequestHead::FindEnd("GET / HTTP/1.1\r\n\r\nPOST"), 18u);
  EXPECT_EQ(RequestHead::FindEnd("GET / HTTP/1.1\r\n\r"), std::string::npos);
}

}  // namespace
