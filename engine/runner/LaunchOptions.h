#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The game's command line:
//   zombie-survival [--headless] [--frames N] [--fixed-dt S] [--script FILE]
//                   [--screenshot FILE] [--data-dir DIR] [--server URL] [--seed N] [--help]
struct LaunchOptions {
  bool headless = false;
  int frames = -1;       // stop after this many frames; -1 runs until quit
  double fixedDt = 0.0;  // seconds per frame; 0 measures real time (headless default 1/60)
  std::string scriptFile;
  std::string screenshotFile;  // written after the last frame
  std::string dataDir;
  std::string serverUrl;  // the "serverAddress" setting for this run
  std::optional<uint32_t> seed;
  bool help = false;

  // nullopt with error set on a bad command line.
  static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace eng
