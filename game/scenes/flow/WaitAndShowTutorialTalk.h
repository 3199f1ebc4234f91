#pragma once

#include "engine/core/Component.h"

// The tutorial building's first talk, once per run: 1 scaled second after its
// object becomes active it records "Dialogue004" in the talk history and
// shows it, unless the run's tutorial-talk switch says it was shown already.
// Removes itself either way.
class WaitAndShowTutorialTalk : public eng::Component {
 public:
  static constexpr const char* TALK_ID = "Dialogue004";
  static constexpr int TALK_HISTORY_TYPE = 1;
  static constexpr float DELAY_SECONDS = 1.0f;

 protected:
  void OnEnable() override;

 private:
  void ShowTalk();
};
