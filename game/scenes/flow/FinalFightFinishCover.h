#pragma once

#include "engine/core/Component.h"

// A full-screen image over the final fight, clear and letting touches
// through until FINAL_FIGHT_END; then it catches touches, fades to opaque
// over FADE_SECONDS of real time and loads the end story. The fight is won
// at that point: game time stands still under the fade, so that the zombies
// still on the floor cannot kill the player on his way out.
class FinalFightFinishCover : public eng::Component {
 public:
  static constexpr float FADE_SECONDS = 2.0f;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnFinalFightEnd();

  bool mIsListening = false;
  bool mIsFading = false;  // also: game time is paused by this cover
};
