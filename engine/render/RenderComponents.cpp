#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

void RegisterRenderComponents() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<TextRenderer>("TextRenderer");
  ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace eng
