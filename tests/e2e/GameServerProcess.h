#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// The built game-server as a child process with the test fault switch on,
// on a free port, with its data (certificate, store) in a folder of the
// test's own. Stopped (SIGTERM, then SIGKILL) when it goes.
class GameServerProcess {
 public:
  GameServerProcess() = default;
  ~GameServerProcess();
  GameServerProcess(const GameServerProcess&) = delete;
  GameServerProcess& operator=(const GameServerProcess&) = delete;

  // Starts it and waits for its "listening on" line; the reason when it
  // does not come (the server's error output included).
  std::optional<std::string> Start(const std::filesystem::path& dataDir);
  void Stop();

  // "https://127.0.0.1:<port>/game".
  const std::string& gameUrl() const { return mGameUrl; }
  int port() const { return mPort; }
  std::filesystem::path caFile() const { return mDataDir / "server.crt"; }

  // POST /admin/fault; the refusal (status and text) when it is not taken.
  std::optional<std::string> SetFault(const std::string& json);
  // GET /admin/fault: the pending fault's "kind" ("none" when none) and
  // "count" (0 when none); kind "?" when the switch did not answer.
  struct PendingFault {
    std::string kind;
    int count = 0;
  };
  PendingFault GetFault();

  // What the server wrote to its error output so far, for failure messages.
  std::string ErrorOutput() const;

 private:
  pid_t mPid = 0;
  int mStdout = -1;
  std::filesystem::path mDataDir;
  std::string mGameUrl;
  int mPort = 0;
};

}  // namespace e2e
