#pragma once

#include "engine/core/Component.h"

// A physics blocker a scene holds for its first half second.
class InitPhysicBlocker : public eng::Component {
 public:
  static constexpr float LIFE_SECONDS = 0.5f;

 protected:
  void Start() override;
};
