#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace eng {

// One raw input event, from SDL or from an input script. Touches arrive as
// pointer events on button 0, like the left mouse button.
struct InputEvent {
  enum class Type { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, Quit };

  Type type = Type::PointerMove;
  KeyCode key = KeyCode::None;
  int button = 0;      // 0 left, 1 right, 2 middle
  Vector2 position;    // pixels from the top-left corner of the screen

  static InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, key, 0, {}}; }
  static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, key, 0, {}}; }
  static InputEvent PointerDown(Vector2 at, int button = 0) { return {Type::PointerDown, KeyCode::None, button, at}; }
  static InputEvent PointerUp(Vector2 at, int button = 0) { return {Type::PointerUp, KeyCode::None, button, at}; }
  static InputEvent PointerMove(Vector2 at) { return {Type::PointerMove, KeyCode::None, 0, at}; }
  static InputEvent Quit() { return {Type::Quit, KeyCode::None, 0, {}}; }
};

}  // namespace eng
