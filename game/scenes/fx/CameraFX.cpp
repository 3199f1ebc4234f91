/*
 * Attaches its object to the main camera when enabled and destroys just the component, so the
 * object stays attached; without a main camera it logs a warning and keeps its parent.
 */
#include "game/scenes/fx/CameraFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void CameraFX::OnEnable() {
  if (eng::Camera* camera = eng::Camera::main()) {
    transform().SetParent(&camera->transform());
  } else {
    eng::Log::Warning("CameraFX: no main camera for " + gameObject().name());
  }
  eng::Destroy(this);
}
