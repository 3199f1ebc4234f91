#pragma once

#include "engine/core/Component.h"

// A full-screen image over the final fight, clear and letting touches
// through until FINAL_FIGHT_END; then it catches touches, fades to opaque
// over FADE_SECONDS of real time (game time may be stopped) and loads the
// end story.
class FinalFightFinishCover : public eng::Component {
 public:
  static constexpr float FADE_SECONDS = 2.0f;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnFinalFightEnd();

  bool mIsListening = false;
  bool mIsFading = false;
};
