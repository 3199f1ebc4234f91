#pragma once

#include "engine/core/Component.h"

#include <string>

// Loads a named scene.
class FakeUIChoiceAvatarBtn : public eng::Component {
 public:
  void OnClickStartGameBtn(const std::string& loadSceneName);
};
