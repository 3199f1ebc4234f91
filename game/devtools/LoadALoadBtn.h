#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

// A trial of loading a second scene beside the first: "LoadingB" is loaded
// in addition to "LoadingA", which is then unloaded.
class LoadALoadBtn : public eng::Component {
 public:
  static constexpr const char* SCENE_A = "LoadingA";
  static constexpr const char* SCENE_B = "LoadingB";
  static constexpr float ACTIVATION_WAIT = 2.0f;

  // Once: later clicks are ignored.
  void OnClickLoadBtn();

  bool mIsDuringLoading = false;

 private:
  eng::Coroutine LoadSceneB();
  eng::Coroutine PrepareSceneB();
};
