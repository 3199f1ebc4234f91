#pragma once

#include <ostream>
#include <string>
#include <vector>

// The config-check program:
//
//   config-check [--content DIR] [--skip CATEGORY[,CATEGORY...]] [--verbose]
//
// DIR defaults to the application's content folder (the one beside the
// executable, else the source tree's). Findings go to out, one per line;
// the summary and errors to err. The engine log stays quiet unless --verbose.
class ConfigCheckCommand {
 public:
  static constexpr int EXIT_CLEAN = 0;
  static constexpr int EXIT_FINDINGS = 1;
  // The tables do not load, or the command line is wrong.
  static constexpr int EXIT_NOT_CHECKED = 2;

  // args without the program name.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  static std::string Usage();
};
