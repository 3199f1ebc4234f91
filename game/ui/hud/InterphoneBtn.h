#pragma once

#include "engine/core/Component.h"

// The HUD's walkie-talkie button: opens the mission history. Bound to the
// Button on its object.
class InterphoneBtn : public eng::Component {
 public:
  void OnClickBtn();

 protected:
  void Awake() override;
};
