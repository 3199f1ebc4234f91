#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

enum class GestureType { Press, Release, Tap, Swipe, DragStart, Drag, DragEnd };

// Screen directions: Up is towards the top of the screen.
enum class SwipeDirection { None, Left, Right, Up, Down };

// A recognised gesture as listeners see it. Screen values are pixels from the
// top-left corner, y down.
struct GestureEvent {
  GestureType type = GestureType::Press;
  Vector2 screenPosition;
  // screenPosition through Camera::main() on the plane z = 0; zero without a camera.
  Vector3 worldPosition;
  // Press, Release, Tap: the object under screenPosition. Swipe and drags: the
  // object under the point where the gesture started. Null when none.
  Handle<GameObject> target;
  Vector2 startScreenPosition;  // where the pointer went down
  Vector2 delta;                // drags: pixels moved since the previous drag event
  Vector3 worldDelta;           // drags: delta in world units
  Vector2 velocity;             // Swipe: pixels per second over the last moments of the motion
  SwipeDirection direction = SwipeDirection::None;
  float duration = 0.0f;        // seconds since the pointer went down
  // The gesture started on an interface element (Release and Tap: or ended
  // on one); target is then null, so world picking never sees it.
  bool overUi = false;
};

}  // namespace eng
