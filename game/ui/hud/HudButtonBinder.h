#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// Binds a handler of a HUD component to the Button on its own object; the
// call is skipped once the component is gone.
template <class T>
void BindHudButton(T* component, void (T::*handler)()) {
  auto* button = component->gameObject().template GetComponent<eng::Button>();
  if (button == nullptr) return;
  eng::Handle<T> self(component);
  button->onClick.AddListener([self, handler] {
    if (T* target = self.get()) (target->*handler)();
  });
}
