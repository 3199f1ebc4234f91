/*
 * Collects log lines through a hook so that tests can search, count and print them. The
 * constructor remembers the console setting before muting it, and the destructor removes the hook
 * and restores that setting, so a capture nested in another leaves the console muted.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace zs::test {

namespace {
const char* Kind(eng::LogType type) {
  switch (type) {
    case eng::LogType::Info: return "Info";
    case eng::LogType::Warning: return "Warning";
    case eng::LogType::Error: return "Error";
  }
  return "?";
}
}  // namespace

LogCapture::LogCapture() : mConsoleWas(eng::Log::consoleEnabled()) {
  eng::Log::SetConsoleEnabled(false);
  // The hook captures this, so it must be removed before the object goes, and the object cannot be
  // copied.
  mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType type) {
    mLines.push_back({type, text});
  });
}

LogCapture::~LogCapture() {
  eng::Log::RemoveHook(mHook);
  eng::Log::SetConsoleEnabled(mConsoleWas);
}

bool LogCapture::Contains(eng::LogType type, std::string_view substring) const {
  return std::any_of(mLines.begin(), mLines.end(), [&](const Line& l) {
    // The type must match as well as the text; an empty substring matches any line of that type.
    return l.type == type && l.text.find(substring) != std::string::npos;
  });
}

int LogCapture::Count(eng::LogType type) const {
  return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const Line& l) { return l.type == type; }));
}

std::string LogCapture::Dump() const {
  std::string out;
  for (const Line& l : mLines) out.append(Kind(l.type)).append(": ").append(l.text).append("\n");
  return out;
}

}  // namespace zs::test
