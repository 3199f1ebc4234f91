// The game server's front against a client that sends what it likes over a
// raw TLS socket.
#include "server/app/GameServer.h"

#include "tests/server/RawTlsClient.h"
#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>

namespace {

using gs::GameServer;
using zs::test::RawTlsClient;
using zs::test::TempFolder;

// The frame number is fixed at 1, so the same id gives the same bytes at each call. The test with
// the delayed body relies on that.
std::string LoginFrame(const std::string& id) {
  pb::GameLoginRequest request;
  request.set_data("{\"id\":\"" + id + "\"}");
  return GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN, request.SerializeAsString(), 1);
}

// The length counts the bytes of the frame, which is binary. Extra headers must be whole lines,
// each with its own line end, because they are put in as they are.
std::string PostGame(const std::string& frame, const std::string& extraHeaders = "") {
  return "POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders +
         "Content-Type: application/octet-stream\r\nContent-Length: " + std::to_string(frame.size()) + "\r\n\r\n" +
         frame;
}

class HostileClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server closes connections while a test may still be writing. With the default action
    // that signal would end the whole test program; ignored, the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    gs::GameServerDef def;
    def.port = 0;
    def.dataDir = mData.path() / "data";
    def.contentDir = zs::test::ServerFixtureContent();
    mServer = std::make_unique<GameServer>(def);
    mServer->Start();
  }
  void TearDown() override { mServer->Stop(); }

  // Gives a fresh connection that trusts this server's certificate, needed wherever the server has
  // closed the last one.
  std::unique_ptr<RawTlsClient> Connect() {
    auto client = std::make_unique<RawTlsClient>(mServer->port(), mServer->certificate().certFile);
    EXPECT_TRUE(client->connected());
    return client;
  }

  TempFolder mData;
  std::unique_ptr<GameServer> mServer;
};

struct RefusedCase {
  const char* name;
  std::string bytes;
  int status;
};

TEST_F(HostileClientTest, OversizedOrBodiedRequestsAreRefusedAndTheConnectionCloses) {
  const std::string manifest = "/AssetBundles/Android/Android.manifest";
  const RefusedCase cases[] = {
      {"a line with no end", std::string(64 * 1024, 'G'), 414},
      {"a long target", "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"many headers", "GET " + manifest + " HTTP/1.1\r\n" + [] {
         // 200 short lines come to less than 2 KB, far below the 40 KB of the next case, so it is
         // the number of headers that is refused here.
         std::string headers;
         for (int i = 0; i < 200; ++i) headers += "X-" + std::to_string(i) + ": 1\r\n";
         return headers;
       }() + "\r\n", 431},
      {"one huge header", "GET " + manifest + " HTTP/1.1\r\nX: " + std::string(40 * 1024, 'x') + "\r\n\r\n", 431},
      {"headers with no end", "GET " + manifest + " HTTP/1.1\r\nX: " + std::string(40 * 1024, 'x'), 431},
      {"a get with a body", "GET " + manifest + " HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 400},
      {"a get with a chunked body", "GET " + manifest + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       400},
      {"a head with a body", "HEAD " + manifest + " HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi", 400},
      {"a chunked post", "POST /game HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 411},
      // Only the head is sent: the answer must not wait for the body.
      {"a post over the body limit", "POST /game HTTP/1.1\r\nContent-Length: 300000000\r\n\r\n", 413},
      {"a compressed post", "POST /game HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", 415},
      {"another method", "PUT /game HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 405},
  };
  for (const RefusedCase& c : cases) {
    // A new connection for each case, since the one before ends with its refusal.
    auto client = Connect();
    ASSERT_TRUE(client->Send(c.bytes)) << c.name;
    // Several cases never finish their request, so the server has to answer as soon as a limit is
    // passed instead of waiting for the rest.
    const RawTlsClient::Response response = client->Read();
    EXPECT_EQ(response.status, c.status) << c.name << "\n" << response.head;
    // Bytes of the refused request may still be unread. On an open connection they would be taken
    // for the start of the next request.
    EXPECT_TRUE(client->SeesClose()) << c.name;
  }
}

TEST_F(HostileClientTest, APostHiddenInTheBodyOfAGetDoesNotRun) {
  const std::string before = zs::test::DumpStore(mServer->store());
  // A complete and valid login. If the server skipped the outer request's body, these bytes would
  // be next in line and would make an account.
  const std::string hidden = PostGame(LoginFrame("smuggled"));
  const std::string carriers[] = {
      "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(hidden.size()) + "\r\n\r\n",
      "GET /AssetBundles/Android/Android.manifest HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
      "HEAD /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(hidden.size()) + "\r\n\r\n",
  };
  for (const std::string& carrier : carriers) {
    auto client = Connect();
    ASSERT_TRUE(client->Send(carrier + hidden));
    // The first and third carriers announce the exact length of the hidden request. The second
    // announces chunks, and what follows is not even a valid chunk.
    EXPECT_EQ(client->Read().status, 400) << carrier;
    EXPECT_TRUE(client->SeesClose()) << carrier;
  }
  // Compared after all three carriers, so it covers each of them.
  EXPECT_EQ(zs::test::DumpStore(mServer->store()), before);

  // The same request sent on its own does change the store.
  auto client = Connect();
  // Without this step the test would also pass if the hidden login were broken and could never
  // change anything.
  ASSERT_TRUE(client->Send(hidden));
  EXPECT_EQ(client->Read().status, 200);
  EXPECT_NE(zs::test::DumpStore(mServer->store()), before);
}

TEST_F(HostileClientTest, GoodRequestsShareAConnectionUntilOneIsRefused) {
  auto client = Connect();
  // Two requests in one write: each is answered in turn.
  ASSERT_TRUE(client->Send(PostGame(LoginFrame("first")) + PostGame(LoginFrame("second"))));
  // The replies come back in the order of the requests, so each Read must take exactly one and
  // leave the other for the next turn.
  for (int i = 0; i < 2; ++i) {
    const RawTlsClient::Response response = client->Read();
    ASSERT_EQ(response.status, 200) << response.head;
    EXPECT_EQ(GameFrameCodec::DecodeReply(response.body).status, GameFrameCodec::Reply::Status::Success);
  }
  ASSERT_TRUE(client->Send("GET /AssetBundles/Android/Android.manifest HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_EQ(client->Read().status, 200);

  // A client that waits to be told to send its body.
  ASSERT_TRUE(client->Send(
      "POST /game HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " + std::to_string(LoginFrame("third").size()) +
      "\r\n\r\n"));
  // The interim answer arrives after the head alone. The body goes out only then, and the final
  // 200 follows on the same connection.
  EXPECT_EQ(client->Read().status, 100);
  ASSERT_TRUE(client->Send(LoginFrame("third")));
  EXPECT_EQ(client->Read().status, 200);

  // The unknown path alone would give 404; the body on a GET is refused first, with 400, and ends
  // the connection that has served four requests.
  ASSERT_TRUE(client->Send("GET /nowhere HTTP/1.1\r\nContent-Length: 1\r\n\r\nx"));
  EXPECT_EQ(client->Read().status, 400);
  EXPECT_TRUE(client->SeesClose());
}

TEST_F(HostileClientTest, AnAnswerOfAnErrorClosesTheConnection) {
  auto client = Connect();
  // This request is well formed and has no body, so the close comes from the error answer alone.
  ASSERT_TRUE(client->Send("GET /AssetBundles/Android/no-such-file HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  const RawTlsClient::Response response = client->Read();
  EXPECT_EQ(response.status, 404);
  // The header announces the close, so a client knows not to send its next request here.
  EXPECT_NE(response.head.find("Connection: close"), std::string::npos) << response.head;
  EXPECT_TRUE(client->SeesClose());
}

}  // namespace
