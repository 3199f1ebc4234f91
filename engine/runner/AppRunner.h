#pragma once

#include <functional>

namespace eng {

struct LaunchOptions;

// Runs the game: starts SDL (a window, or a software surface when headless),
// calls startGame (which registers scenes and loads the first one), then
// turns frames until the frame budget is spent, the game quits or the window
// closes; writes the screenshot if asked and shuts SDL down.
//
// Exit codes: 0 done, 2 bad input script, 3 no display (or SDL would not
// start), 4 the screenshot could not be written, 1 startGame threw.
class AppRunner {
 public:
  static constexpr int WIDTH = 1280;
  static constexpr int HEIGHT = 720;
  static constexpr const char* TITLE = "Zombie Survival";
  // Longest measured frame passed on in a window: a stall (dragging the
  // window, a breakpoint) is not one huge step.
  static constexpr double MAX_FRAME_SECONDS = 0.25;
  static constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;

  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_START_FAILED = 1;
  static constexpr int EXIT_BAD_SCRIPT = 2;
  static constexpr int EXIT_NO_DISPLAY = 3;
  static constexpr int EXIT_SCREENSHOT_FAILED = 4;

  static int Run(const LaunchOptions& options, const std::function<void()>& startGame);
};

}  // namespace eng
