/*
 * Ties each render component class to the string name it is registered under in ComponentRegistry.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

// The strings are separate from the C++ names: renaming a class leaves its registered name as it
// was unless the string is edited here too.
void RegisterRenderComponents() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<TextRenderer>("TextRenderer");
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<CameraRig>("CameraRig");
  ComponentRegistry::Register<Light2D>("Light2D");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<Tilemap>("Tilemap");
}

}  // namespace eng
