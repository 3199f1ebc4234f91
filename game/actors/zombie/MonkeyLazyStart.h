#pragma once

#include "engine/core/Component.h"

// Holds the monkey boss back for its first second of game time: then its tap
// component and its behaviour tree (both disabled on the template) are
// switched on.
class MonkeyLazyStart : public eng::Component {
 public:
  static constexpr float START_DELAY = 1.0f;

  void OnTimeUp();

 protected:
  void OnEnable() override;
};
