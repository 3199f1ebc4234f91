#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace eng {

// This frame's keyboard and mouse. "Down" and "Up" are true only on the frame
// the change happened. Touches count as mouse button 0. Escape is the back key.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Pixels from the top-left corner of the screen, y down; z is 0.
  static Vector3 mousePosition();
  // 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
};

}  // namespace eng
