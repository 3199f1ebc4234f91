#pragma once

#include "engine/core/Component.h"

// Hangs its object under the main camera (it then moves with the camera),
// then removes itself.
class CameraFX : public eng::Component {
 protected:
  void OnEnable() override;
};
