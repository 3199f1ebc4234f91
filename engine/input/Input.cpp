/*
 * Static front for keyboard and mouse state: each query is answered by the runtime's InputSystem,
 * so answers change as that system applies its events.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {
// GetSystem is asked on each call; no reference is kept between queries.
InputSystem& System() { return Runtime::instance().GetSystem<InputSystem>(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return System().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
bool Input::anyKey() { return System().anyKey(); }
bool Input::anyKeyDown() { return System().anyKeyDown(); }

// Widens the stored 2D position, with z fixed at 0.
Vector3 Input::mousePosition() {
  const Vector2 p = System().mousePosition();
  return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButton(int button) { return System().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }

}  // namespace eng
