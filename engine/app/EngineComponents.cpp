/*
 * Runs the render, input and UI component registrations, in that order, from a single call.
 */
#include "engine/app/EngineComponents.h"

#include "engine/input/InputComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
  RegisterRenderComponents();
  RegisterInputComponents();
  RegisterUiComponents();
}

}  // namespace eng
