#include "engine/app/EngineComponents.h"

#include "engine/input/InputComponents.h"
#include "engine/render/RenderComponents.h"

namespace eng {

void RegisterEngineComponents() {
  RegisterRenderComponents();
  RegisterInputComponents();
}

}  // namespace eng
