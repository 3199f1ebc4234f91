#pragma once

#include "engine/core/Component.h"

// A loading spinner: turns its object 2 degrees clockwise every frame.
class LoadingLoopCircle : public eng::Component {
 public:
  static constexpr float DEGREES_PER_FRAME = -2.0f;

 protected:
  void Update() override;
};
