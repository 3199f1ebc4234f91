// The built game and game-server as the player runs them, each its own
// process (run from the build folder, which holds both and the content):
//   - process start to the begin button: from starting zombie-survival
//     (--headless, a new data folder, so a new account each time) to its
//     "[WELCOME] ready: begin" line, the server already running (goal 1 s);
//   - peak resident memory of a playthrough: a new player from the welcome
//     screen through the login, the opening film and into the tutorial
//     (goal 150 MB), and of game-server over the same playthrough.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* LISTENING = "game-server listening on ";
constexpr const char* READY = "[WELCOME] ready: begin";
constexpr double CAP_SECONDS = 60.0;

fs::path BuildDir() { return ZS_BINARY_DIR; }

fs::path MakeFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string("zs-bench-") + name + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// A child with its standard output on a pipe (read here), its errors there too or in a file.
struct Child {
  pid_t pid = 0;
  int out = -1;

  bool Start(const std::vector<std::string>& args, const fs::path& errFile, bool errorsToPipe = true) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // The game logs to its error output; the server its listening line to the standard one.
    if (errorsToPipe) {
      posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    } else {
      posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out = fds[0];
    if (spawned != 0) pid = 0;
    return spawned == 0;
  }

  // Reads output until a line holds text; the line, or nothing at the cap or the end.
  std::optional<std::string> WaitFor(const std::string& text, std::string& seen) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(CAP_SECONDS);
    while (Clock::now() < deadline) {
      const std::size_t at = seen.find(text);
      if (at != std::string::npos) {
        const std::size_t end = seen.find('\n', at);
        if (end != std::string::npos) return seen.substr(at, end - at);
      }
      pollfd wait{out, POLLIN, 0};
      if (::poll(&wait, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(out, buffer, sizeof buffer);
      if (got <= 0) return std::nullopt;
      seen.append(buffer, static_cast<std::size_t>(got));
    }
    return std::nullopt;
  }

  // Drains the output until the child ends, then reaps it; its peak resident kilobytes.
  long Finish(int signal = 0) {
    if (pid == 0) return 0;
    if (signal != 0) ::kill(pid, signal);
    char buffer[4096];
    while (out >= 0 && ::read(out, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (out >= 0) ::close(out);
    pid = 0;
    out = -1;
    return usage.ru_maxrss;
  }
};

struct Server {
  Child child;
  std::string url;

  bool Start(const fs::path& data) {
    fs::create_directories(data);
    if (!child.Start({(BuildDir() / "game-server").string(), "--port", "0", "--data-dir", data.string(), "--content",
                      (BuildDir() / "content").string()},
                     data / "stderr.txt", false)) {
      return false;
    }
    std::string seen;
    std::optional<std::string> line = child.WaitFor(LISTENING, seen);
    if (!line) return false;
    url = line->substr(std::strlen(LISTENING));
    return true;
  }
};

std::vector<std::string> GameArgs(const fs::path& data, const std::string& url, int frames) {
  return {(BuildDir() / "zombie-survival").string(), "--headless", "--frames", std::to_string(frames), "--data-dir",
          data.string(), "--server", url};
}

void BM_ProcessStartToBeginButton(benchmark::State& state) {
  const fs::path folder = MakeFolder("start");
  Server server;
  // The game trusts the certificate in <data>/server; every data folder gets a copy.
  if (!server.Start(folder / "server")) {
    state.SkipWithError("game-server did not start");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    const fs::path data = folder / ("game-" + std::to_string(++run));
    fs::create_directories(data / "server");
    fs::copy_file(folder / "server" / "server.crt", data / "server" / "server.crt");
    Child game;
    const auto start = Clock::now();
    if (!game.Start(GameArgs(data, server.url, 100000), data / "stderr.txt")) {
      state.SkipWithError("zombie-survival did not start");
      break;
    }
    std::string seen;
    const bool ready = game.WaitFor(READY, seen).has_value();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    game.Finish(SIGKILL);
    if (!ready) {
      state.SkipWithError("no begin button within the cap");
      break;
    }
  }
  server.child.Finish(SIGTERM);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ProcessStartToBeginButton)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The new player's way from the welcome screen into the tutorial: the notice
// closed and the begin button tapped every 15 frames, frames of 0.2 s so the
// opening film plays through quickly.
std::string NewPlayerScript(int frames) {
  std::string script;
  for (int frame = 30; frame < frames - 20; frame += 15) {
    script += std::to_string(frame) + " tap 640 560\n" + std::to_string(frame + 7) + " tap 640 420\n";
  }
  return script;
}

void BM_PlaythroughPeakMemory(benchmark::State& state) {
  constexpr int FRAMES = 2300;
  long gameKb = 0;
  long serverKb = 0;
  for (auto _ : state) {
    const fs::path folder = MakeFolder("memory");
    Server server;
    if (!server.Start(folder / "data" / "server")) {
      state.SkipWithError("game-server did not start");
      break;
    }
    std::ofstream(folder / "script.txt") << NewPlayerScript(FRAMES);
    std::vector<std::string> args = GameArgs(folder / "data", server.url, FRAMES);
    args.insert(args.end(), {"--fixed-dt", "0.2", "--script", (folder / "script.txt").string()});
    Child game;
    if (!game.Start(args, folder / "stderr.txt")) {
      state.SkipWithError("zombie-survival did not start");
      break;
    }
    std::string seen;
    const bool inTutorial = game.WaitFor("[LOADING] hands over to TutorialScene", seen).has_value();
    gameKb = std::max(gameKb, game.Finish());
    serverKb = std::max(serverKb, server.child.Finish(SIGTERM));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (!inTutorial) {
      state.SkipWithError("the playthrough did not reach the tutorial");
      break;
    }
  }
  state.counters["game_peak_MB"] = static_cast<double>(gameKb) / 1024.0;
  state.counters["server_peak_MB"] = static_cast<double>(serverKb) / 1024.0;
}
BENCHMARK(BM_PlaythroughPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
