#pragma once

#include "engine/core/Component.h"

// The welcome scene's continue button (on the button's object): the saved
// run goes on in the world map. It only shows for a valid run, with the safe
// house made the current building.
class WelcomeSceneLoadGameBtn : public eng::Component {
 public:
  static constexpr const char* SCENE_MAP = "MapScene";

  void OnClickLoadGameBtn();

 protected:
  void Awake() override;
};
