// Checks the configuration tables of a content folder for the rules the game
// relies on while it plays (see ConfigCheckCommand for the command line).

#include <iostream>
#include <string>
#include <vector>

#include "tools/config-check/ConfigCheckCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return ConfigCheckCommand::Run(args, std::cout, std::cerr);
}
