// The built game starts headless with its sound manager and no sound errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game and returns what it wrote to stdout and stderr, and its exit code.
std::string RunGame(const fs::path& temp, int& exitCode) {
  const fs::path binary = fs::path(ZS_BINARY_DIR) / "zombie-survival";
  // Both data locations point into the temporary folder. 30 frames of 0.05 make 1.5 seconds of
  // game time, and 2>&1 is needed because the pipe carries stdout alone.
  const std::string command = "XDG_DATA_HOME='" + (temp / "xdg").string() + "' '" + binary.string() +
                              "' --headless --frames 30 --fixed-dt 0.05 --data-dir '" + (temp / "data").string() +
                              "' 2>&1";
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  // exitCode is left as the caller set it, so the test's initial -1 reports the failed start.
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // A game ended by a signal has no exit status; -1 makes it fail the check for 0.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(SoundStartupTest, HeadlessStartMakesTheSoundManagerWithoutErrors) {
  const fs::path temp = fs::temp_directory_path() / ("zs-sound-e2e-" + std::to_string(::getpid()));
  fs::create_directories(temp);
  int exitCode = -1;
  const std::string log = RunGame(temp, exitCode);
  std::error_code ec;
  // The error_code form doesn't throw, so a failed cleanup can't hide the result.
  fs::remove_all(temp, ec);
  EXPECT_EQ(exitCode, 0) << log;
  // These texts must be absent from the joined output; a hit prints the whole log.
  EXPECT_EQ(log.find("Prefab/Sound/SoundManger"), std::string::npos) << log;
  EXPECT_EQ(log.find("SoundManger"), std::string::npos) << log;
  EXPECT_EQ(log.find("Sound/"), std::string::npos) << "no clip is missing: " << log;
  EXPECT_EQ(log.find("AudioPlayer"), std::string::npos) << log;
}

}  // namespace
