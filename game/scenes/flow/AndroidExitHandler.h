#pragma once

#include "engine/core/Component.h"

// The back key (Escape) of a scene: the platform SDK's own exit when it asks
// for it, else the topmost closable dialog closes, else the exit box asks
// "Msg_Exit" and its confirmation quits.
class AndroidExitHandler : public eng::Component {
 public:
  static constexpr const char* MSG_EXIT_KEY = "Msg_Exit";

  // What one release of the back key does.
  static void OnBackKey();

 protected:
  void Update() override;
};
