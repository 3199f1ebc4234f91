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

using zs::test::TempFolder;

// The built game-server, run as its own process with its output on pipes.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> args) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    mPid = fork();
    if (mPid == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      close(out[0]);
      close(err[0]);
      std::vector<char*> argv;
      static std::string program = std::string(ZS_BINARY_DIR) + "/game-server";
      argv.push_back(program.data());
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    mOut = out[0];
    mErr = err[0];
  }
  ~ServerProcess() {
    if (mPid > 0) {
      kill(mPid, SIGKILL);
      Wait();
    }
    close(mOut);
    close(mErr);
  }

  // The first line on standard output, "" when none came in time.
  std::string FirstLine(std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{mOut, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char c = 0;
      if (read(mOut, &c, 1) != 1) break;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return {};
  }
  std::string Errors() {
    std::string text;
    char buffer[4096];
    pollfd ready{mErr, POLLIN, 0};
    while (poll(&ready, 1, 0) > 0) {
      const ssize_t n = read(mErr, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }
  void Signal(int number) { kill(mPid, number); }
  // The exit status, -1 when it did not exit normally.
  int Wait() {
    int status = 0;
    waitpid(mPid, &status, 0);
    mPid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t mPid = -1;
  int mOut = -1;
  int mErr = -1;
};

TEST(GameServerCliTest, PrintsItsAddressOnceReadyServesAndStopsCleanlyOnSigterm) {
  TempFolder data;
  ServerProcess server({"--port", "0", "--data-dir", data.path().string(), "--content",
                        zs::test::ServerFixtureContent().string()});
  const std::string line = server.FirstLine();
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(game-server listening on https://127\.0\.0\.1:(\d+)/game)")))
      << "stdout: " << line << "\nstderr: " << server.Errors();
  const int port = std::stoi(match[1]);
  EXPECT_GT(port, 0);

  httplib::Client client("https://127.0.0.1:" + std::to_string(port));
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
  ServerProcess server({"--port", "0", "--data-dir", data.path().string(), "--content", emptyContent.path().string()});
  EXPECT_EQ(server.Wait(), 1);
  EXPECT_NE(server.Errors().find("configuration tables"), std::string::npos);
}

}  // namespace
