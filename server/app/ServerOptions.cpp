/*
 * Turns the command line into a ServerOptions value and supplies the folders the user did not
 * name. Parse walks the arguments once, taking a value either from the same argument after "=" or
 * from the next one, and stops at the first mistake with a message in error. The two
 * default-folder functions are asked only after the loop, for paths still empty. Asking for help
 * only sets a flag, so the arguments after it are still checked.
 */
#include "server/app/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace gs {

std::filesystem::path ServerOptions::DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the result would be a path
  // relative to the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "zombie-survival" / "server";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "zombie-survival" / "server";
  }
  return std::filesystem::current_path() / "server-data";
}

std::filesystem::path ServerOptions::DefaultContentDir() {
  std::error_code ec;
  // On Linux this link names the running executable, so the content folder is found whatever the
  // working folder is. The error_code form reports failure without throwing.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "content";
  return executable.parent_path() / "content";
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    // Only the first "=" splits, so "--data-dir=/a=b" gives the flag "--data-dir" and the value
    // "/a=b".
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) {
        error = flag + " needs " + what;
        return std::nullopt;
      }
      // Advancing i here makes the loop skip the argument just used as a value.
      return args[++i];
    };
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--enable-faults") {
      options.enableFaults = true;
    } else if (flag == "--host") {
      auto host = value("a host name or address");
      if (!host) return std::nullopt;
      if (host->empty()) {
        error = "--host needs a host name or address";
        return std::nullopt;
      }
      options.host = *host;
    } else if (flag == "--port") {
      auto text = value("a port number");
      if (!text) return std::nullopt;
      int port = -1;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), port);
      // The whole text must be digits: "80a" stops before the end, an empty text fails to parse,
      // and "70000" parses but is out of range.
      if (ec != std::errc() || end != text->data() + text->size() || port < 0 || port > 65535) {
        error = "--port needs a number from 0 to 65535, got \"" + *text + "\"";
        return std::nullopt;
      }
      options.port = port;
    } else if (flag == "--data-dir" || flag == "--content") {
      auto path = value("a folder");
      if (!path) return std::nullopt;
      // An empty path means "not given" after the loop, so it is refused here rather than silently
      // replaced by the default.
      if (path->empty()) {
        error = flag + " needs a folder";
        return std::nullopt;
      }
      (flag == "--data-dir" ? options.dataDir : options.contentDir) = *path;
    } else {
      error = "unknown argument \"" + args[i] + "\"";
      return std::nullopt;
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (options.contentDir.empty()) options.contentDir = DefaultContentDir();
  return options;
}

std::string ServerOptions::Usage() {
  return "usage: game-server [options]\n"
         "  --host H          listen on H (default 127.0.0.1)\n"
         "  --port N          listen on port N (default 8080; 0 picks a free one)\n"
         "  --data-dir DIR    keep the store, the certificate and server-settings.json in DIR\n"
         "                    (default $XDG_DATA_HOME/zombie-survival/server)\n"
         "  --content DIR     the built content folder (default: content beside the executable)\n"
         "  --enable-faults   accept test faults on /admin/fault from loopback (also ZS_SERVER_FAULTS=1)\n"
         "  --help            show this text\n"
         "Once it serves, the server prints one line: \"game-server listening on <address>\".\n";
}

}  // namespace gs
