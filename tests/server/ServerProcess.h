#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace zs::test {

// The built game-server, run as its own process with its output on pipes.
// Killed when the object goes, unless it was waited for.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // The first line on standard output, "" when none came in time.
  std::string FirstLine(std::chrono::seconds limit = std::chrono::seconds(60));
  // What is on standard error so far.
  std::string Errors();
  void Signal(int number);
  // The exit status, -1 when it did not exit normally.
  int Wait();

  pid_t pid() const { return mPid; }
  // Resident memory (VmRSS of /proc/<pid>/status) in KiB; -1 when unknown.
  long ResidentKilobytes() const { return StatusKilobytes("VmRSS:"); }
  // The most resident memory it has had (VmHWM), in KiB; -1 when unknown.
  long PeakResidentKilobytes() const { return StatusKilobytes("VmHWM:"); }
  // The port of its "game-server listening on" line, 0 when none came.
  int ReadPort();

 private:
  long StatusKilobytes(const std::string& key) const;

  pid_t mPid = -1;
  int mOut = -1;
  int mErr = -1;
};

}  // namespace zs::test
