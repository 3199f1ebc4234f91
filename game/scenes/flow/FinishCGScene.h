#pragma once

#include "engine/core/Component.h"

// The opening film's time limit: FILM_SECONDS of game time after its object
// becomes active the tutorial is entered through the loading scene, whether
// or not the film has ended.
class FinishCGScene : public eng::Component {
 public:
  static constexpr float FILM_SECONDS = 77.0f;

 protected:
  void OnEnable() override;
};
