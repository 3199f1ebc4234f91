#pragma once

#include "engine/core/Component.h"

// Lets the screen turn by itself between the two landscape orientations only.
class SetScreenAutoRoation : public eng::Component {
 protected:
  void OnEnable() override;
};
