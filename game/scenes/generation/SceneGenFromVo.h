#pragma once

#include "game/scenes/generation/SceneGenBasic.h"

// The rebuild of a visited building: every saved spawned object comes back
// from its template at its saved place and scale and takes its record.
class SceneGenFromVo : public SceneGenBasic {
 public:
  void Generate() override;
};
