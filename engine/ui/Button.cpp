/*
 * Runs the click listeners only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::SimulateClick() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace eng
