#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Info, Warning, Error };

// The engine's log: lines go to standard error (unless muted) and to every hook.
class Log {
 public:
  // text, stack trace (may be empty), kind
  using Hook = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

  static int AddHook(Hook hook);
  static void RemoveHook(int id);
  static void RemoveAllHooks();
  // Standard error output on or off (tests mute it).
  static void SetConsoleEnabled(bool enabled);
  static bool consoleEnabled();
};

}  // namespace eng
