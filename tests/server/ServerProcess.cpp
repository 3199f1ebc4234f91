/*
 * Runs the server binary as a child process and reads its two output streams through pipes.
 * ReadPort takes the first line of standard output, so it has to come before other reads of that
 * stream. Wait reaps the child and clears mPid, after which the destructor no longer kills and the
 * memory figures are -1. The pipes stay open until the destructor, so output can still be read
 * after Wait.
 */
#include "tests/server/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <stdexcept>

namespace zs::test {

ServerProcess::ServerProcess(std::vector<std::string> args) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
  mPid = fork();
  if (mPid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    // The array points into program and args without copying; both live until execv replaces the
    // process. execv needs the closing null pointer.
    std::vector<char*> argv;
    static std::string program = std::string(ZS_BINARY_DIR) + "/game-server";
    argv.push_back(program.data());
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and buffered output inherited
    // from the test process, and Wait then reports 127.
    _exit(127);
  }
  // While the parent held the write ends, reading would never reach end of file after the child
  // exits.
  close(out[1]);
  close(err[1]);
  mOut = out[0];
  mErr = err[0];
}

ServerProcess::~ServerProcess() {
  if (mPid > 0) {
    kill(mPid, SIGKILL);
    Wait();
  }
  close(mOut);
  close(mErr);
}

std::string ServerProcess::FirstLine(std::chrono::seconds limit) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{mOut, POLLIN, 0};
    // Waits in slices of 100 ms so that the deadline is looked at again even when nothing arrives.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // One byte at a time, so that nothing after the line break is taken from the pipe. If the
    // stream ends before a line break, the partial line is dropped and "" is returned.
    if (read(mOut, &c, 1) != 1) break;
    if (c == '\n') return line;
    line.push_back(c);
  }
  return {};
}

std::string ServerProcess::Errors() {
  std::string text;
  char buffer[4096];
  pollfd ready{mErr, POLLIN, 0};
  // A zero timeout takes only what is already there. The text is consumed, so a second call
  // returns just what came since.
  while (poll(&ready, 1, 0) > 0) {
    const ssize_t n = read(mErr, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

void ServerProcess::Signal(int number) { kill(mPid, number); }

int ServerProcess::Wait() {
  int status = 0;
  waitpid(mPid, &status, 0);
  // The system may give a reaped id to another process, so it is forgotten at once.
  mPid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ServerProcess::ReadPort() {
  const std::string line = FirstLine();
  std::smatch match;
  // The whole line must match: one ending in ":40123/game" gives 40123.
  if (!std::regex_match(line, match, std::regex(R"(game-server listening on https://127\.0\.0\.1:(\d+)/game)"))) return 0;
  return std::stoi(match[1]);
}

long ServerProcess::StatusKilobytes(const std::string& wanted) const {
  if (mPid <= 0) return -1;
  std::ifstream status("/proc/" + std::to_string(mPid) + "/status");
  std::string key;
  while (status >> key) {
    // A line looks like "VmRSS:   12345 kB", so wanted must include the colon. The number after it
    // is read, and other lines are skipped to their end.
    if (key == wanted) {
      long kilobytes = -1;
      status >> kilobytes;
      return kilobytes;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

}  // namespace zs::test
