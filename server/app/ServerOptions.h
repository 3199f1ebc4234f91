#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gs {

// The command line:
//   game-server [--host H] [--port N] [--data-dir DIR] [--content DIR]
//               [--enable-faults] [--help]
struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0 picks a free port
  std::filesystem::path dataDir{};
  std::filesystem::path contentDir{};
  bool enableFaults = false;
  bool help = false;

  // Flags as "--flag value" or "--flag=value"; nothing with error set on a
  // bad command line. Folders not given get their defaults.
  static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();

  // $XDG_DATA_HOME/zombie-survival/server, else ~/.local/share/zombie-survival/server.
  static std::filesystem::path DefaultDataDir();
  // The "content" folder beside the executable (the build's copy).
  static std::filesystem::path DefaultContentDir();
};

}  // namespace gs
