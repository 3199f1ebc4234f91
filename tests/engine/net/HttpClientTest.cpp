/*
 * Runs the HTTP client against a local HTTPS server and checks when results arrive, how failures
 * are classed, and what cancelling and resetting do. A test registers responses on the server,
 * sends through the client singleton and steps frames until a callback has stored its result in a
 * local variable. Answers from 400 on count as HTTP errors that keep their status, while refused,
 * failed or timed-out requests count as network errors. Callbacks capture locals by reference, so
 * a test has to wait for them, cancel them or reset the runtime before those locals go away.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Time.h"
#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/StepFrames.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResult;
using zs::test::StepUntil;
using zs::test::TestCertificate;
using zs::test::TestHttpsServer;

class HttpClientTest : public net_test::NetTestFixture {
 protected:
  // Sends and steps frames until the result arrives.
  std::optional<HttpResult> Fetch(HttpRequest request) {
    std::optional<HttpResult> result;
    // The server's certificate is only accepted through its own CA file, so a request that names
    // no authority gets that one. Tests of the default authority cannot use this helper and call
    // Get directly.
    if (request.caFile.empty()) request.caFile = mServer.caFile();
    HttpClient::instance().Send(std::move(request), [&](HttpResult r) { result = std::move(r); });
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function. If the wait
    // fails the optional comes back empty, so callers assert on it before they dereference it.
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result;
  }
};

TEST_F(HttpClientTest, ResultArrivesInALaterFrameNeverInsideSend) {
  mServer.Serve("/hello", "world");
  std::optional<HttpResult> result;
  int deliveredInFrame = -1;
  const int sentInFrame = eng::Time::frameCount();
  HttpClient::instance().Send(HttpRequest{.url = Url("/hello"), .caFile = mServer.caFile()}, [&](HttpResult r) {
    deliveredInFrame = eng::Time::frameCount();
    result = std::move(r);
  });
  // Checked before any frame is stepped: the callback must not have run inside Send, and the
  // request counts as pending until its result is delivered.
  EXPECT_FALSE(result);
  EXPECT_EQ(HttpClient::instance().pendingCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_GT(deliveredInFrame, sentInFrame);
  EXPECT_TRUE(result->ok()) << result->error;
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "world");
  EXPECT_EQ(HttpClient::instance().pendingCount(), 0);
}

TEST_F(HttpClientTest, ImmediateFailureIsStillDeliveredNextFrame) {
  // A request sent from a callback is not delivered in the frame that sent it.
  std::vector<int> frames;
  // Both URLs are refused for their scheme, so no server takes part. The first callback sends the
  // second request while results are being delivered.
  std::vector<HttpResult> results;
  HttpClient& client = HttpClient::instance();
  client.Get("http://127.0.0.1/plain", [&](HttpResult r) {
    frames.push_back(eng::Time::frameCount());
    results.push_back(std::move(r));
    client.Get("ftp://example.org/x", [&](HttpResult again) {
      frames.push_back(eng::Time::frameCount());
      results.push_back(std::move(again));
    });
  });
  EXPECT_TRUE(results.empty());
  zs::test::StepFrames(1);
  // Exactly one result after one frame: delivering until the queue is empty would also run the
  // nested callback here and give two.
  ASSERT_EQ(results.size(), 1u);
  zs::test::StepFrames(1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  // A refused request has the shape of a network error: status 0, not an HTTP error, and a message
  // that names the scheme it wanted.
  for (const HttpResult& r : results) {
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_FALSE(r.isHttpError);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("https"), std::string::npos) << r.error;
  }
}

struct StatusCase {
  int status;
  bool httpError;
};

TEST_F(HttpClientTest, StatusFromFourHundredOnIsAnHttpError) {
  // The cases lie on both sides of the limit: 204 is still a success, 400 is the first error. The
  // 204 answer is served without a body because HTTP allows none with that status.
  const StatusCase cases[] = {{200, false}, {204, false}, {400, true}, {404, true}, {500, true}, {503, true}};
  for (const StatusCase& c : cases) {
    const std::string path = "/status/" + std::to_string(c.status);
    mServer.Serve(path, TestHttpsServer::Response{.status = c.status, .body = c.status == 204 ? "" : "text"});
    auto result = Fetch(HttpRequest{.url = Url(path)});
    ASSERT_TRUE(result) << c.status;
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->isHttpError, c.httpError) << c.status;
    // An error status still means that the exchange worked, so the two error flags never overlap
    // here.
    EXPECT_FALSE(result->isNetworkError) << c.status << " " << result->error;
  }
  // A path the server does not know.
  auto missing = Fetch(HttpRequest{.url = Url("/nothing")});
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  EXPECT_TRUE(missing->isHttpError);
  EXPECT_EQ(missing->body, "not found");
}

TEST_F(HttpClientTest, NoServerIsANetworkError) {
  // The address is taken while the server still runs. After the stop nothing listens there, and
  // the connect itself fails.
  const std::string url = Url("/gone");
  mServer.Stop();
  auto result = Fetch(HttpRequest{.url = url});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_FALSE(result->isHttpError);
  EXPECT_EQ(result->status, 0);
  EXPECT_FALSE(result->error.empty());
}

TEST_F(HttpClientTest, CertificateNotSignedByTheGivenAuthorityIsRefused) {
  mServer.Serve("/secret", "data");
  // The server keeps its own certificate; only the authority offered to the client changes, to one
  // that did not sign it.
  const TestCertificate stranger = TestCertificate::Make(mServer.folder() / "stranger", "stranger");
  auto result = Fetch(HttpRequest{.url = Url("/secret"), .caFile = stranger.certFile});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_TRUE(result->body.empty());
  // A count of zero shows that the connection was given up before the request went out, not merely
  // that the answer was thrown away.
  EXPECT_EQ(mServer.RequestCount("/secret"), 0);
}

TEST_F(HttpClientTest, SystemStoreDoesNotTrustTheTestServer) {
  mServer.Serve("/secret", "data");
  std::optional<HttpResult> result;
  // Get is called directly because Fetch would fill in the server's CA file. SetUp has cleared the
  // settings, so no default authority is configured either.
  HttpClient::instance().Get(Url("/secret"), [&](HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_EQ(mServer.RequestCount("/secret"), 0);
}

TEST_F(HttpClientTest, CaFileSettingIsTheDefaultAuthority) {
  mServer.Serve("/config", "ok");
  // The request itself names no authority, so the success below can only come from this setting.
  // TearDown clears the settings again, which keeps it out of the next test.
  eng::Settings::Set("caFile", mServer.caFile().string());
  std::optional<HttpResult> result;
  HttpClient::instance().Get(Url("/config"), [&](HttpResult r) { result = std::move(r); });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(result->ok()) << result->error;
  EXPECT_EQ(result->body, "ok");
}

TEST_F(HttpClientTest, HostNameMustMatchTheCertificate) {
  // A trusted certificate made out to another host.
  const TestCertificate elsewhere =
      TestCertificate::Make(mServer.folder() / "elsewhere", "elsewhere", "DNS:elsewhere.test");
  // The new certificate is put in place before the server is started again on the same port. Its
  // own file is passed as the authority below, so the chain is accepted and only the host name is
  // left to fail.
  mServer.UseCertificate(elsewhere);
  mServer.Start(mServer.port());
  mServer.Serve("/x", "x");
  auto result = Fetch(HttpRequest{.url = Url("/x"), .caFile = elsewhere.certFile});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_EQ(mServer.RequestCount("/x"), 0);
}

TEST_F(HttpClientTest, SlowServerTimesOut) {
  mServer.Serve("/slow", TestHttpsServer::Response{.body = "late", .delaySeconds = 5.0});
  // The answer is due after 5 seconds and the limit is 0.3, so the timeout comes first by a wide
  // margin. It is reported as a network error with no body.
  auto result = Fetch(HttpRequest{.url = Url("/slow"), .timeoutSeconds = 0.3});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_FALSE(result->isHttpError);
  EXPECT_TRUE(result->body.empty());
}

TEST_F(HttpClientTest, PostSendsTheRawBodyAndHeaders) {
  mServer.Serve("/game", "reply");
  // The length is given because the body holds zero bytes: built from the bare literal, the string
  // would end after two bytes instead of seven.
  const std::string body("\x03\xe9\x00\x00\x00\x00\xff", 7);
  auto result = Fetch(
      HttpRequest{.method = eng::HttpMethod::Post, .url = Url("/game"), .headers = {{"X-Request", "7"}}, .body = body});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok()) << result->error;
  EXPECT_EQ(result->body, "reply");
  const TestHttpsServer::Request seen = mServer.LastRequest("/game");
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, body);
  auto header = [&](const char* name) {
    auto it = seen.headers.find(name);
    return it == seen.headers.end() ? std::string("<none>") : it->second;
  };
  EXPECT_EQ(header("X-Request"), "7");
  // The request sets no content type, so this value is the client's default for a posted body.
  EXPECT_EQ(header("Content-Type"), "application/octet-stream");
}

TEST_F(HttpClientTest, MalformedHeadersAreRefusedBeforeSending) {
  mServer.Serve("/game", "reply");
  // The line break inside the value would end this header and begin a second one on the wire, so
  // the client has to refuse the request as a whole.
  auto result = Fetch(HttpRequest{.url = Url("/game"), .headers = {{"X-Evil", "a\r\nInjected: 1"}}});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_EQ(mServer.RequestCount("/game"), 0);
}

TEST_F(HttpClientTest, DownloadGoesToTheFileOnlyWhenComplete) {
  const std::string bytes(200000, '\x5a');
  mServer.Serve("/big.bin", bytes);
  const auto file = mServer.folder() / "downloads" / "big.bin";
  auto result = Fetch(HttpRequest{.url = Url("/big.bin"), .downloadFile = file});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok()) << result->error;
  // With a download file set, the content goes to disk and the body in the result stays empty.
  EXPECT_TRUE(result->body.empty());
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), bytes);

  // An error answer must leave nothing behind, neither the target file nor the ".part" file beside
  // it.
  const auto missing = mServer.folder() / "downloads" / "missing.bin";
  auto notFound = Fetch(HttpRequest{.url = Url("/missing.bin"), .downloadFile = missing});
  ASSERT_TRUE(notFound);
  EXPECT_TRUE(notFound->isHttpError);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(std::filesystem::exists(mServer.folder() / "downloads" / "missing.bin.part"));
}

TEST_F(HttpClientTest, ResponseLargerThanTheLimitFails) {
  mServer.Serve("/big", std::string(10000, 'x'));
  // 10000 bytes against a limit of 100: the request fails as a whole, and no truncated body is
  // handed out.
  auto result = Fetch(HttpRequest{.url = Url("/big"), .maxResponseBytes = 100});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNetworkError);
  EXPECT_TRUE(result->body.empty());
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  mServer.Serve("/slow", TestHttpsServer::Response{.body = "late", .delaySeconds = 0.2});
  mServer.Serve("/fast", "fast");
  bool cancelledCalled = false;
  bool otherDone = false;
  HttpClient& client = HttpClient::instance();
  const auto id = client.Send(HttpRequest{.url = Url("/slow"), .caFile = mServer.caFile()},
                              [&](HttpResult) { cancelledCalled = true; });
  // Refused at once, cancelled before its frame.
  const auto refused = client.Get("http://x/", [&](HttpResult) { cancelledCalled = true; });
  // Even a request refused at once has an id that can be cancelled, because its result waits for
  // the next frame.
  EXPECT_TRUE(client.Cancel(refused));
  // Under way: the server has the request.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount("/slow") == 1; }));
  EXPECT_TRUE(client.Cancel(id));
  // The first Cancel has already removed the request, so a second one with the same id finds
  // nothing and returns false.
  EXPECT_FALSE(client.Cancel(id));
  // This request shows that the client still delivers after a cancel. The twenty frames after it
  // give a stray callback time to show up.
  client.Send(HttpRequest{.url = Url("/fast"), .caFile = mServer.caFile()}, [&](HttpResult) { otherDone = true; });
  ASSERT_TRUE(StepUntil([&] { return otherDone; }));
  zs::test::StepFrames(20);
  EXPECT_FALSE(cancelledCalled);
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(HttpClientTest, CallbackMayCancelAnotherResultOfTheSameFrame) {
  HttpClient& client = HttpClient::instance();
  int calls = 0;
  // Captured by reference and filled in only when the second Get returns. That works because the
  // first callback cannot run before a frame is stepped.
  std::uint64_t second = 0;
  client.Get("http://first/", [&](HttpResult) {
    ++calls;
    client.Cancel(second);
  });
  second = client.Get("http://second/", [&](HttpResult) { ++calls; });
  zs::test::StepFrames(3);
  // Both results are due in the same frame. The first callback cancels the second, so delivery has
  // to look at each request again just before calling it; otherwise the count would be 2.
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ThrowingCallbackDoesNotStopOtherResults) {
  HttpClient& client = HttpClient::instance();
  bool secondCalled = false;
  // The exception must end at this one callback: it is logged as an error with its text, and the
  // next result is still delivered.
  client.Get("http://first/", [](HttpResult) { throw std::runtime_error("boom"); });
  client.Get("http://second/", [&](HttpResult) { secondCalled = true; });
  zs::test::StepFrames(1);
  EXPECT_TRUE(secondCalled);
  EXPECT_TRUE(mLog.Contains(eng::LogType::Error, "boom")) << mLog.Dump();
}

TEST_F(HttpClientTest, ResetAbortsTransfersWithoutCallingBack) {
  mServer.Serve("/slow", TestHttpsServer::Response{.body = "late", .delaySeconds = 2.0});
  bool called = false;
  HttpClient::instance().Send(HttpRequest{.url = Url("/slow"), .caFile = mServer.caFile()},
                              [&](HttpResult) { called = true; });
  HttpClient::instance().Send(
      HttpRequest{.url = Url("/slow"), .caFile = mServer.caFile(), .downloadFile = mServer.folder() / "slow.bin"},
      [&](HttpResult) { called = true; });
  // Waiting until the server has seen both requests makes the reset hit transfers under way, one
  // into memory and one into a file.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount("/slow") == 2; }));
  eng::Runtime::Reset();
  zs::test::StepFrames(5);
  EXPECT_FALSE(called);
  // The reset also removes the partial file of the aborted download.
  EXPECT_FALSE(std::filesystem::exists(mServer.folder() / "slow.bin.part"));
}

}  // namespace
