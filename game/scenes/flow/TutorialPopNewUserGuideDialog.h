#pragma once

#include "engine/core/Component.h"

// Opens the new-user guide 1 scaled second after its object becomes active,
// then removes itself.
class TutorialPopNewUserGuideDialog : public eng::Component {
 public:
  static constexpr float DELAY_SECONDS = 1.0f;

 protected:
  void OnEnable() override;
};
