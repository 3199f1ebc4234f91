#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

// A full-screen blocker (the child "Blocker") that swallows touches between
// "m7" and "m8". No counter: the first "m8" frees the screen.
class GUITouchDisable : public eng::Component {
 public:
  static constexpr const char* BLOCKER_NAME = "Blocker";

  void OnReceiveDisableTouch();
  void OnReceiveEnableTouch();

  bool isBlocking() const;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationQuit() override { mIsDuringQuit = true; }

 private:
  eng::Handle<eng::GameObject> mBlocker;
  bool mIsDuringQuit = false;
  bool mIsListening = false;
};
