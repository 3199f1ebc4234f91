/*
 * Starts game-server as a separate process and checks what can be seen from outside it: the first
 * line on standard output, a reply over HTTPS, the text on standard error and the exit code. A
 * good start prints its address, serves and exits with 0 on SIGTERM. A command line that cannot be
 * read ends with 2, a start that fails after that with 1.
 */
#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace {

using zs::test::ServerProcess;
using zs::test::TempFolder;

TEST(GameServerCliTest, PrintsItsAddressOnceReadyServesAndStopsCleanlyOnSigterm) {
  TempFolder data;
  // Port 0 lets the system pick a free port, so the real number is known only from the printed
  // line.
  ServerProcess server({"--port", "0", "--data-dir", data.path().string(), "--content",
                        zs::test::ServerFixtureContent().string()});
  const std::string line = server.FirstLine();
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(game-server listening on https://127\.0\.0\.1:(\d+)/game)")))
      << "stdout: " << line << "\nstderr: " << server.Errors();
  const int port = std::stoi(match[1]);
  EXPECT_GT(port, 0);

  httplib::Client client("https://127.0.0.1:" + std::to_string(port));
  // The data folder is fresh, so the server has to write its certificate there before it announces
  // itself. With verification on, the request succeeds only if the server presents a certificate
  // this file vouches for.
  client.set_ca_cert_path((data.path() / "server.crt").c_str());
  client.enable_server_certificate_verification(true);
  pb::NoticeRequest request;
  request.set_language("EN_US");
  auto response = client.Post("/game", GameFrameCodec::EncodeRequest(GameCommandId::NOTICE, request.SerializeAsString(), 1),
                              "application/octet-stream");
  ASSERT_TRUE(response);
  const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(response->body);
  ASSERT_EQ(reply.status, GameFrameCodec::Reply::Status::Success);
  pb::NoticeResponse notice;
  ASSERT_TRUE(notice.ParseFromString(reply.payload));
  EXPECT_FALSE(notice.content().empty());

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

TEST(GameServerCliTest, ABadCommandLineExitsWithItsReasonAndTheUsage) {
  ServerProcess server({"--port", "http"});
  EXPECT_EQ(server.Wait(), 2);
  const std::string errors = server.Errors();
  EXPECT_NE(errors.find("--port"), std::string::npos) << errors;
  EXPECT_NE(errors.find("usage: game-server"), std::string::npos) << errors;
}

TEST(GameServerCliTest, AStartThatFailsSaysWhyAndExitsWithOne) {
  TempFolder data;
  TempFolder emptyContent;
  // The options themselves are well formed; only the empty content folder stops the start, hence 1
  // and not 2.
  ServerProcess server({"--port", "0", "--data-dir", data.path().string(), "--content", emptyContent.path().string()});
  EXPECT_EQ(server.Wait(), 1);
  EXPECT_NE(server.Errors().find("configuration tables"), std::string::npos);
}

}  // namespace
