#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace zs::test {

// Records every log line while it lives and mutes the console; both are put
// back when it goes.
class LogCapture {
 public:
  struct Line {
    eng::LogType type;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return mLines; }
  bool Contains(eng::LogType type, std::string_view substring) const;
  int Count(eng::LogType type) const;
  void Clear() { mLines.clear(); }
  // Every line, one per row, for failure messages.
  std::string Dump() const;

 private:
  std::vector<Line> mLines;
  int mHook = 0;
  bool mConsoleWas = true;
};

}  // namespace zs::test
