#pragma once

#include "engine/core/Component.h"

// Put into every loaded scene by the framework facade. When its scene ends it
// wipes every bus listener and has the mediators add theirs again, so what
// survives a scene change is exactly the mediators' listeners plus those the
// next scene's objects add as they wake. Does nothing when destroyed at quit.
class QuillframeOnSceneDestoryHandler final : public eng::Component {
 public:
  bool IsDuringQuit() const { return mIsDuringQuit; }

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  bool mIsDuringQuit = false;
};
