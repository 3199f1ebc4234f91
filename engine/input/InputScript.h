#pragma once

// Scripted input for headless runs (--script FILE): one action per line,
// "#" starts a comment.
//
//   <when> <action> [arguments]
//
// <when> is a frame number ("12"; the first frame is 0) or seconds of
// unscaled time since the first frame ("1.5s"). Positions are screen pixels
// from the top-left corner. Actions:
//
//   down X Y                   press the pointer (left button, or a finger)
//   up X Y                     release it
//   move X Y                   move it
//   tap X Y                    press now, release on the next frame
//   drag X1 Y1 X2 Y2 FRAMES    press at X1 Y1, move evenly to X2 Y2 over FRAMES
//                              frames and release there
//   key NAME                   press a key now, release it on the next frame
//   keydown NAME / keyup NAME  press or release a key
//   quit                       quit at the end of that frame
//
// Key names: Escape (also Back), Return (also Enter), Space, Backspace, Tab,
// UpArrow, DownArrow, LeftArrow, RightArrow, A..Z, Alpha0..Alpha9, F1..F12,
// in any case. Lines need not be in time order; actions due on the same frame
// run in file order. Example:
//
//   # open the map, then go back
//   30    tap 640 360
//   1.5s  key Escape
//   120   quit

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class InputScript {
 public:
  struct Action {
    enum class Kind { Down, Up, Move, Tap, Drag, Key, KeyDown, KeyUp, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    bool inSeconds = false;
    int frame = 0;
    double seconds = 0.0;
    Vector2 from;
    Vector2 to;
    int frames = 1;
    KeyCode key = KeyCode::None;
  };

  // Null with error set ("<source>:3: unknown action \"jump\"") on the first bad line.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error,
                                          std::string_view source = "script");
  static std::optional<InputScript> LoadFile(const std::filesystem::path& file, std::string& error);

  const std::vector<Action>& actions() const { return mActions; }

  // Appends the events due on this frame (frames counted from 0, seconds
  // since frame 0); each action fires once.
  void Pump(int frame, double seconds, std::vector<InputEvent>& out);
  // Every action has fired and all its events are out.
  bool finished() const;

 private:
  void Fire(const Action& action, int frame, std::vector<InputEvent>& out);

  std::vector<Action> mActions;
  std::vector<bool> mFired;
  std::vector<std::pair<int, InputEvent>> mPending;  // events of fired actions, by frame
};

}  // namespace eng
