#pragma once

#include "engine/core/Component.h"

// The HUD's bag button: opens the bag dialog. Bound to the Button on its object.
class BagBtn : public eng::Component {
 public:
  void OnClickBagIcon();

 protected:
  void Awake() override;
};
