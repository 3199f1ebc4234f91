#pragma once

#include "engine/core/Component.h"

// Goes to the world map 1 scaled second after its object becomes active.
class JumpToBigMapScene : public eng::Component {
 public:
  static constexpr float DELAY_SECONDS = 1.0f;
  static constexpr const char* SCENE_MAP = "MapScene";

 protected:
  void OnEnable() override;
};
