#pragma once

namespace eng {

// Screen facts; the window size, or the headless surface size.
class Screen {
 public:
  static constexpr int NEVER_SLEEP = -1;
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace eng
