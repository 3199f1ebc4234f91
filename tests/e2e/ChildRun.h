#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// This process's environment ("NAME=value" entries) with the user data
// folder under xdgHome, never the real one, and then `changes` laid over it
// ("" unsets a variable).
std::vector<std::string> ChildEnvironment(const std::filesystem::path& xdgHome,
                                          const std::map<std::string, std::string>& changes);

struct ChildExit {
  int exitCode = -1;  // 128 + the signal when it was killed
  long peakKilobytes = 0;  // its peak resident memory
  std::string error;  // why it did not start; empty when it ran
};

// Runs args[0] with args and env until it ends, its output written to
// outFile and its error output to errFile (to outFile too when errFile is empty).
ChildExit RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::filesystem::path& outFile, const std::filesystem::path& errFile = {});

}  // namespace e2e
