/*
 * Starts a program with posix_spawn, its output sent to files, waits for its end and reports the
 * exit code and peak memory. ChildEnvironment builds the entries a caller can hand to RunChild as
 * env, and Pointers turns both argument and environment strings into the null-ended arrays that
 * posix_spawn takes.
 */
#include "tests/e2e/ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace e2e {

namespace {

// The pointers lead into the strings' own buffers, so `strings` must outlive them and stay
// unchanged until the spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const std::filesystem::path& xdgHome,
                                          const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    // Split at the first '=', so the value keeps later ones: "A=b=c" gives A the value "b=c".
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // Set before the changes are applied, so that a caller can still override or unset it.
  vars["XDG_DATA_HOME"] = xdgHome.string();
  for (const auto& [k, v] : changes) {
    if (v.empty()) {
      vars.erase(k);
    } else {
      vars[k] = v;
    }
  }
  std::vector<std::string> entries;
  for (const auto& [k, v] : vars) entries.push_back(k + "=" + v);
  return entries;
}

ChildExit RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::filesystem::path& outFile, const std::filesystem::path& errFile) {
  ChildExit ended;
  std::vector<std::string> argStrings = args;
  std::vector<std::string> envStrings = env;
  const std::vector<char*> argv = Pointers(argStrings);
  const std::vector<char*> envp = Pointers(envStrings);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (errFile.empty()) {
    // Runs after descriptor 1 is opened: both then share one file position and don't overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args.at(0).c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ended.error = "cannot start " + args.at(0) + ": " + std::strerror(spawned);
    return ended;
  }
  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait before the child has ended, hence the retry.
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  // A child killed by SIGKILL (9) gives 137.
  ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ended.peakKilobytes = usage.ru_maxrss;
  return ended;
}

}  // namespace e2e
