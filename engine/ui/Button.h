#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// A widget that calls its onClick listeners when clicked: pressed and
// released over the same button while interactable.
class Button final : public Selectable {
 public:
  UIEvent<> onClick;

  // Exactly what a click does: the listeners run when the button is
  // interactable. Returns whether they ran.
  bool SimulateClick();

  void OnPointerClick() override { SimulateClick(); }
};

}  // namespace eng
