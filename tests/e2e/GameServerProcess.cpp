/*
 * Runs the built game-server as a child process for tests. Start spawns it, reads its address from
 * the first line it prints and keeps the URL and port, which SetFault and GetFault need for their
 * HTTPS requests. Stop ends the process and closes the pipe; the destructor calls it, and calling
 * it again does nothing.
 */
#include "tests/e2e/GameServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

namespace {

// Start cuts exactly this text off the first line to get the URL, so the space at its end counts.
constexpr const char* LISTENING = "game-server listening on ";
// A cap for a server that hangs at start-up, not a speed goal.
constexpr auto START_CAP = std::chrono::seconds(60);
// How long a server may take to end after SIGTERM before Stop kills it.
constexpr auto STOP_CAP = std::chrono::seconds(20);

}  // namespace

GameServerProcess::~GameServerProcess() { Stop(); }

// Returns nothing on success and the reason otherwise. When it fails after the spawn, mPid stays
// set, so Stop has to come before another Start.
std::optional<std::string> GameServerProcess::Start(const fs::path& dataDir) {
  if (mPid != 0) return "the server is already running";
  mDataDir = dataDir;
  fs::create_directories(mDataDir);
  const std::string binary = (fs::path(ZS_BINARY_DIR) / "game-server").string();
  // Port 0 lets the system pick a free port, so several servers can run side by side.
  std::vector<std::string> args{binary,    "--port",    "0", "--data-dir", mDataDir.string(), "--content",
                                (fs::path(ZS_BINARY_DIR) / "content").string(), "--enable-faults"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  // Close-on-exec keeps the pipe's own descriptors out of child processes; the server gets only
  // the copy made as its descriptor 1.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  const std::string errFile = (mDataDir / "stderr.txt").string();
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int spawned = posix_spawn(&mPid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // With the write end closed here, the server's end shows up as a read of 0 below. The read end
  // stays open until Stop, so that later output doesn't meet a broken pipe.
  mStdout = pipeFds[0];
  if (spawned != 0) {
    // Zero means no process, which keeps Stop from signalling an id that was never assigned.
    mPid = 0;
    return "cannot start " + binary + ": " + std::strerror(spawned);
  }

  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + START_CAP;
  while (out.find('\n') == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return "no listening line in time; stderr:\n" + ErrorOutput();
    pollfd wait{mStdout, POLLIN, 0};
    // Waits 100 ms at most, so that the deadline is checked even while the server prints nothing.
    if (::poll(&wait, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t got = ::read(mStdout, buffer, sizeof buffer);
    if (got <= 0) return "the server ended before listening; stderr:\n" + ErrorOutput();
    // The line may arrive in pieces, so they are gathered until a line end is among them.
    out.append(buffer, static_cast<std::size_t>(got));
  }
  const std::string line = out.substr(0, out.find('\n'));
  if (line.rfind(LISTENING, 0) != 0) return "unexpected first line \"" + line + "\"";
  mGameUrl = line.substr(std::strlen(LISTENING));
  // "https://127.0.0.1:<port>/game"
  const std::size_t colon = mGameUrl.rfind(':');
  // The last colon is the one before the port, and atoi stops at the slash: ":4567/game" gives
  // 4567.
  mPort = colon == std::string::npos ? 0 : std::atoi(mGameUrl.c_str() + colon + 1);
  if (mPort <= 0) return "no port in \"" + line + "\"";
  return std::nullopt;
}

void GameServerProcess::Stop() {
  if (mPid != 0) {
    ::kill(mPid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + STOP_CAP;
    int status = 0;
    // Zero means still running. Any other result ends the loop, and a process that has ended is
    // reaped by this same call.
    while (::waitpid(mPid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(mPid, SIGKILL);
        ::waitpid(mPid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    mPid = 0;
  }
  if (mStdout >= 0) {
    ::close(mStdout);
    mStdout = -1;
  }
}

std::optional<std::string> GameServerProcess::SetFault(const std::string& json) {
  httplib::SSLClient client("127.0.0.1", mPort);
  // The server's certificate is checked against the file from caFile, so that has to be set before
  // the request.
  client.set_ca_cert_path(caFile().c_str());
  client.enable_server_certificate_verification(true);
  const auto reply = client.Post("/admin/fault", json, "application/json");
  if (!reply) return "the fault switch did not answer: " + httplib::to_string(reply.error());
  if (reply->status != 200) return std::to_string(reply->status) + " " + reply->body;
  return std::nullopt;
}

GameServerProcess::PendingFault GameServerProcess::GetFault() {
  httplib::SSLClient client("127.0.0.1", mPort);
  client.set_ca_cert_path(caFile().c_str());
  client.enable_server_certificate_verification(true);
  const auto reply = client.Get("/admin/fault");
  // "?" with 0 stands for no usable answer: no reply, a status other than 200, or a body that
  // isn't a JSON object.
  PendingFault pending{"?", 0};
  if (!reply || reply->status != 200) return pending;
  // With exceptions turned off, bad JSON gives a value that is no object, which the next check
  // catches.
  const auto json = nlohmann::json::parse(reply->body, nullptr, false);
  if (!json.is_object()) return pending;
  pending.kind = json.value("kind", "?");
  pending.count = json.value("count", 0);
  return pending;
}

// Can be called while the server runs and then gives what has been written so far; empty when
// there is no file.
std::string GameServerProcess::ErrorOutput() const {
  std::ifstream in(mDataDir / "stderr.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace e2e
