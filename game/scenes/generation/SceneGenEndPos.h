#pragma once

#include "game/scenes/generation/SceneGenBasic.h"

// Puts "BuildingEnd" at the right end of the building and stops the camera
// 13 units beyond it.
class SceneGenEndPos : public SceneGenBasic {
 public:
  static constexpr float CAMERA_RIGHT_MARGIN = 13.0f;

  void Generate() override;
};
