// Kills a saving child process at random moments and checks the save file
// after each kill: it must read, and hold the last save the child reported
// done or one queued after it, never anything older or damaged.
//
//   save_kill_harness [--kills N] [--full] [--seed S] [--keep DIR]
//   save_kill_harness --child DIR FIRST_SEQ     (the saving child)
//
// The child writes "<seq>\n" to stdout once a save is on disk.
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* PASS_PHRASE = "k1#Ld8!pQw3$Zx6&Nm2@v";
constexpr const char* KEY = "save";
constexpr int DEFAULT_KILLS = 30;
constexpr int FULL_KILLS = 200;

eng::SaveStore Store(const fs::path& folder) {
  return eng::SaveStore({.fileName = "save.data", .passPhrase = PASS_PHRASE, .folder = folder});
}

// A save entry shaped like the game's: the records' JSON as text inside a
// small wrapper, a few hundred kilobytes, with seq in the records.
std::string EntryFor(long seq) {
  static const std::string shape = [] {
    nlohmann::ordered_json buildings = nlohmann::ordered_json::array();
    for (int b = 0; b < 90; ++b) {
      nlohmann::ordered_json objects = nlohmann::ordered_json::array();
      for (int o = 0; o < 66; ++o) {
        objects.push_back({{"basic_a", o % 7}, {"basic_d", "obj_" + std::to_string(b) + "_" + std::to_string(o)},
                           {"hp", (b * 7 + o) % 1000}, {"open", o % 2 == 0}});
      }
      buildings.push_back({{"i", b % 30}, {"j", b / 30 * 6}, {"b", std::move(objects)}});
    }
    nlohmann::ordered_json records = {{"seq", "@SEQ@"}, {"b", {{"a", std::move(buildings)}}}};
    nlohmann::ordered_json wrap = {{"version", 1}, {"json", records.dump()}, {"playerID", "kill-harness"}};
    return wrap.dump();
  }();
  // The placeholder is the quoted text "@SEQ@", escaped inside the wrapper.
  static const std::string placeholder = "\\\"@SEQ@\\\"";
  std::string entry = shape;
  entry.replace(entry.find(placeholder), placeholder.size(), std::to_string(seq));
  return entry;
}

// The seq an entry was made for, or -1 when it is not exactly such an entry.
long SeqOf(const std::string& entry) {
  const auto wrap = nlohmann::ordered_json::parse(entry, nullptr, false);
  if (!wrap.is_object() || !wrap.contains("json") || !wrap["json"].is_string()) return -1;
  const auto records = nlohmann::ordered_json::parse(wrap["json"].get<std::string>(), nullptr, false);
  if (!records.is_object() || !records.contains("seq") || !records["seq"].is_number_integer()) return -1;
  const long seq = records["seq"].get<long>();
  return EntryFor(seq) == entry ? seq : -1;
}

int RunChild(const fs::path& folder, long firstSeq) {
  eng::Log::SetConsoleEnabled(false);
  eng::SaveStore store = Store(folder);
  std::atomic<int> inFlight{0};
  for (long seq = firstSeq;; ++seq) {
    // Up to three waiting, so later saves sometimes replace queued ones.
    while (inFlight.load() >= 3) std::this_thread::sleep_for(std::chrono::microseconds(200));
    ++inFlight;
    const eng::StorageStatus queued = store.SaveAsync(KEY, [seq] { return EntryFor(seq); },
                                                      [seq, &inFlight](const eng::StorageStatus& status) {
                                                        if (status) {
                                                          const std::string line = std::to_string(seq) + "\n";
                                                          (void)!::write(STDOUT_FILENO, line.data(), line.size());
                                                        }
                                                        --inFlight;
                                                      });
    if (!queued) return 3;
  }
}

struct Round {
  long lastReported = -1;
  bool ok = true;
};

// Reads every complete line the child wrote until the pipe closes.
long DrainReports(int fd, std::string& pending, long lastReported, bool block) {
  char buffer[4096];
  while (true) {
    if (!block) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) break;
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
  }
  for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
    lastReported = std::max(lastReported, std::stol(pending.substr(0, end)));
    pending.erase(0, end + 1);
  }
  return lastReported;
}

int RunParent(int kills, unsigned seed, const fs::path& folder) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);
  long lastSeen = -1;  // the seq on disk after the previous kill
  int failures = 0;
  int killsDuringWrites = 0;
  for (int round = 0; round < kills; ++round) {
    int out[2];
    if (::pipe(out) != 0) return 2;
    const std::string folderText = folder.string();
    const std::string first = std::to_string(lastSeen + 1);
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execl("/proc/self/exe", "save_kill_harness", "--child", folderText.c_str(), first.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    std::string pending;
    long lastReported = lastSeen;
    // The kill comes at a random moment after the child's first save of
    // this round is done, so every round kills a process that is saving.
    const auto startedBy = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (lastReported <= lastSeen && std::chrono::steady_clock::now() < startedBy) {
      lastReported = DrainReports(out[0], pending, lastReported, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (lastReported <= lastSeen) {
      std::fprintf(stderr, "round %d: the child saved nothing in 30 s\n", round);
      ++failures;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
    while (std::chrono::steady_clock::now() < deadline) {
      lastReported = DrainReports(out[0], pending, lastReported, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool tmpThere = fs::exists(folder / "save.data.tmp");
    ::kill(child, SIGKILL);
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    lastReported = DrainReports(out[0], pending, lastReported, true);
    ::close(out[0]);
    if (!WIFSIGNALED(wstatus)) {
      std::fprintf(stderr, "round %d: the child ended by itself (status %d)\n", round, wstatus);
      return 2;
    }
    if (tmpThere) ++killsDuringWrites;

    eng::StorageStatus status;
    const std::optional<std::string> entry = Store(folder).Load(KEY, &status);
    long onDisk = -1;
    if (entry) {
      onDisk = SeqOf(*entry);
      if (onDisk < 0) {
        std::fprintf(stderr, "round %d: the entry on disk is damaged\n", round);
        ++failures;
      }
    } else if (status.error != eng::StorageError::NotFound || lastReported >= 0) {
      std::fprintf(stderr, "round %d: the file does not load: %s\n", round, status.message.c_str());
      ++failures;
    }
    if (onDisk >= 0 && onDisk < lastReported) {
      std::fprintf(stderr, "round %d: save %ld on disk, older than %ld reported done\n", round, onDisk, lastReported);
      ++failures;
    }
    if (onDisk >= 0) lastSeen = onDisk;
  }
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path().filename().string().find(".corrupt-") != std::string::npos) {
      std::fprintf(stderr, "a file was kept aside as corrupt: %s\n", item.path().c_str());
      ++failures;
    }
  }
  std::printf("%d kills (%d while a temporary file was there), last save %ld, %d failures\n", kills,
              killsDuringWrites, lastSeen, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--child") return RunChild(args[1], std::stol(args[2]));
  int kills = DEFAULT_KILLS;
  unsigned seed = std::random_device{}();
  fs::path keep;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--full") {
      kills = FULL_KILLS;
    } else if (args[i] == "--kills" && i + 1 < args.size()) {
      kills = std::stoi(args[++i]);
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      seed = static_cast<unsigned>(std::stoul(args[++i]));
    } else if (args[i] == "--keep" && i + 1 < args.size()) {
      keep = args[++i];
    } else {
      std::fprintf(stderr, "usage: save_kill_harness [--kills N] [--full] [--seed S] [--keep DIR]\n");
      return 2;
    }
  }
  std::printf("seed %u\n", seed);
  fs::path folder = keep;
  if (folder.empty()) {
    std::string pattern = (fs::temp_directory_path() / "zs-save-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 2;
    folder = pattern;
  }
  fs::create_directories(folder);
  const int result = RunParent(kills, seed, folder);
  if (keep.empty() && result == 0) fs::remove_all(folder);
  return result;
}
