#pragma once

#include "engine/core/Component.h"

// Starts the end story from the run's first safe house.
class DevWelcomeBtn : public eng::Component {
 public:
  void OnClickWelcomeBtn();
};
