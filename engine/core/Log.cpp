/*
 * Writes each line to standard error if the console is on, then hands it to the registered hooks
 * on the calling thread. The hook list is shared by all threads under one mutex, which is released
 * before a hook is called.
 */
#include "engine/core/Log.h"

#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

namespace {

// The function is shared, so copying the list in Write is cheap and keeps a hook callable even if
// it is removed meanwhile.
struct HookEntry {
  int id;
  std::shared_ptr<Log::Hook> fn;
};

// The mutex guards hooks and nextId; console is atomic and read without it.
struct LogState {
  std::mutex mutex;
  std::vector<HookEntry> hooks;
  int nextId = 1;
  std::atomic<bool> console{true};
};

// Never destroyed, so logging from static destructors stays safe.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

// Set while this thread delivers a line to the hooks: a hook's own lines go to
// the console only.
thread_local bool tDelivering = false;

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Info: return "Info";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
  }
  return "Log";
}

bool IsRegistered(LogState& s, int id) {
  std::lock_guard lock(s.mutex);
  return std::any_of(s.hooks.begin(), s.hooks.end(), [&](const HookEntry& e) { return e.id == id; });
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogType::Info, text); }

void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }

void Log::Error(std::string_view text) { Write(LogType::Error, text); }

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  LogState& s = State();
  if (s.console.load()) {
    std::string line;
    line.reserve(text.size() + 12);
    line.append(Prefix(type)).append(": ").append(text).append("\n");
    // The line is built first and written in one call, so that its pieces are not interleaved with
    // other threads' output.
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (tDelivering) return;
  std::vector<HookEntry> hooks;
  {
    std::lock_guard lock(s.mutex);
    // Hooks run from this copy without the lock, so a hook may itself add or remove hooks without
    // deadlock. One added during delivery first sees the next line.
    hooks = s.hooks;
  }
  if (hooks.empty()) return;
  tDelivering = true;
  // Clears the flag on every way out, including an exception from the string copies below.
  struct Clear {
    ~Clear() { tDelivering = false; }
  } clear;
  const std::string message(text);
  const std::string trace(stackTrace);
  for (const HookEntry& h : hooks) {
    if (!IsRegistered(s, h.id)) continue;  // removed by an earlier hook
    try {
      (*h.fn)(message, trace, type);
    } catch (...) {
      // A failing hook must not take the others or the caller down.
    }
  }
}

int Log::AddHook(Hook hook) {
  static ProcessResetHook processReset(&Log::RemoveAllHooks);
  processReset.Arm();
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids are not reused, even after RemoveAllHooks, so a stale id cannot remove a newer hook.
  int id = s.nextId++;
  s.hooks.push_back({id, std::make_shared<Hook>(std::move(hook))});
  return id;
}

void Log::RemoveHook(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.hooks, [&](const HookEntry& e) { return e.id == id; });
}

void Log::RemoveAllHooks() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.hooks.clear();
}

void Log::SetConsoleEnabled(bool enabled) { State().console.store(enabled); }

bool Log::consoleEnabled() { return State().console.load(); }

}  // namespace eng
