/*
 * Answers questions about the process and its surroundings from one static state object holding
 * paths, device id, headless flag and launched browser processes. Each path is worked out on first
 * request unless a setter has supplied one. The device id is cached in memory and kept in a file
 * under the data folder, so its value depends on which folder is set when it is asked for. Quit
 * requests and their status go through Runtime.
 */
#include "engine/app/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

extern char** environ;

namespace eng {

namespace {

struct AppState {
  std::filesystem::path dataPath;
  std::filesystem::path contentPath;
  std::string deviceId;
  bool headless = false;
  std::vector<pid_t> children;  // browser launches not yet reaped
};

AppState& State() {
  static AppState state;
  return state;
}

// An empty variable counts as unset, so a blank XDG_DATA_HOME falls through to HOME; the temp
// folder serves when neither has a value.
std::filesystem::path DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "zombie-survival";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "zombie-survival";
  }
  return std::filesystem::temp_directory_path() / "zombie-survival";
}

std::filesystem::path DefaultContentPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Climbs from the executable's folder: for /opt/zs/bin/game it tries /opt/zs/bin, /opt/zs,
    // /opt, then /. The root check ends the loop, because the parent of / is / again and never
    // becomes empty.
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (std::filesystem::is_regular_file(dir / "content" / "settings.json", ec)) return dir / "content";
      if (dir == dir.root_path()) break;
    }
  }
  return std::filesystem::path(ZS_SOURCE_CONTENT_DIR);
}

std::string RandomHex(size_t digits) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> nibble(0, 15);
  std::string out;
  out.reserve(digits);
  for (size_t i = 0; i < digits; ++i) out.push_back(HEX[nibble(device)]);
  return out;
}

// The length matches RandomHex(32). A truncated or otherwise malformed stored id fails here, and
// the caller generates a new one.
bool IsHexId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void ReapChildren() {
  auto& children = State().children;
  // With WNOHANG, waitpid gives 0 while the child still runs, so its entry stays. The pid (just
  // reaped) or -1 (error) removes it.
  std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string Application::version() { return ZS_VERSION; }

std::string Application::platform() { return "Linux"; }

std::string Application::systemLanguage() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v && *v) {
      locale = v;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
  // "de_DE.UTF-8" gives lang "de" and region "DE". For a bare "ja" find_first_of returns npos, so
  // substr keeps the whole text and region stays empty.
  std::string lang = locale.substr(0, locale.find_first_of("_.@"));
  std::string region;
  if (auto us = locale.find('_'); us != std::string::npos) {
    region = locale.substr(us + 1, 2);
  }
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO") return "ChineseTraditional";
    // Also the result for "zh" without a region.
    return "ChineseSimplified";
  }
  static const std::array<std::pair<const char*, const char*>, 14> NAMES{{
      {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"fr", "French"},
      {"de", "German"}, {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"},
      {"ru", "Russian"}, {"nl", "Dutch"}, {"pl", "Polish"}, {"tr", "Turkish"},
      {"sv", "Swedish"}, {"ar", "Arabic"},
  }};
  for (const auto& [code, word] : NAMES) {
    if (lang == code) return word;
  }
  return "Unknown";
}

std::string Application::deviceUniqueIdentifier() {
  auto& state = State();
  if (!state.deviceId.empty()) return state.deviceId;
  const auto file = persistentDataPath() / "device-id";
  {
    // The inner block closes this stream before the same file is opened for writing below.
    std::ifstream in(file);
    std::string stored;
    if (in && std::getline(in, stored) && IsHexId(stored)) {
      state.deviceId = stored;
      return state.deviceId;
    }
  }
  state.deviceId = RandomHex(32);
  std::ofstream out(file, std::ios::trunc);
  out << state.deviceId << '\n';
  // After a failed open the new id still serves this process, but a later run will not find it.
  if (!out) Log::Warning("Could not keep the device id in " + file.string());
  return state.deviceId;
}

const std::filesystem::path& Application::persistentDataPath() {
  auto& state = State();
  if (state.dataPath.empty()) state.dataPath = DefaultDataPath();
  std::error_code ec;
  // Runs on every call, so a folder deleted meanwhile is made again. The error_code overload keeps
  // a filesystem failure from throwing; the path is returned either way.
  std::filesystem::create_directories(state.dataPath, ec);
  return state.dataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
  State().dataPath = path;
  // The id belongs to the folder, so the next request must read or create the one in the new
  // folder.
  State().deviceId.clear();
}

const std::filesystem::path& Application::contentPath() {
  auto& state = State();
  if (state.contentPath.empty()) state.contentPath = DefaultContentPath();
  return state.contentPath;
}

void Application::SetContentPath(const std::filesystem::path& path) { State().contentPath = path; }

bool Application::OpenURL(std::string_view url) {
  constexpr std::string_view HTTPS = "https://";
  bool ok = url.size() > HTTPS.size() && url.substr(0, HTTPS.size()) == HTTPS;
  for (char c : url) {
    // Refuses spaces, control characters and DEL. The cast keeps bytes above 0x7f from turning
    // negative and being refused too.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) ok = false;
  }
  if (!ok) {
    Log::Error("OpenURL refused (only https addresses are opened): " + std::string(url));
    return false;
  }
  ReapChildren();
  std::string program = "xdg-open";
  std::string address(url);
  // argv needs writable, null-terminated strings, which a string_view does not promise, hence the
  // local copies.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Error("OpenURL could not start xdg-open for " + address);
    return false;
  }
  // Success only means the process started; its exit status is discarded when ReapChildren
  // collects it on a later call.
  State().children.push_back(pid);
  return true;
}

void Application::Quit() { Runtime::instance().RequestQuit(); }

bool Application::isQuitting() {
  auto& runtime = Runtime::instance();
  // True from the moment a quit is requested, not just once quitting is under way.
  return runtime.isQuitting() || runtime.quitRequested();
}

bool Application::isHeadless() { return State().headless; }

void Application::SetHeadless(bool headless) { State().headless = headless; }

}  // namespace eng
