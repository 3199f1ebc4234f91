#pragma once

#include "engine/core/Component.h"

#include <string>

// The floating number over an actor, on a pooled effect object with a
// TextRenderer: it pops, rises and fades, then deactivates itself (back to
// its pool).
class ActorHitNumEffect : public eng::Component {
 public:
  // The localised "Common_Miss" for value <= 0, else the red damage number.
  void PlayEffect(int value, bool isCriticalHit);
  // A gain text that appears after delay seconds.
  void PlayPositiveEffect(const std::string& text, float delay);

  const std::string& text() const { return mText; }
  float delay() const { return mDelay; }

 protected:
  void Update() override;

 private:
  void Begin(const std::string& text, float delay, float startScale, float peakScale, float endScale,
             float riseSeconds);

  std::string mText;
  float mDelay = 0.0f;
  float mElapsed = 0.0f;
  float mStartScale = 1.0f;
  float mPeakScale = 1.0f;
  float mEndScale = 1.0f;
  float mRiseSeconds = 0.3f;
  float mStartY = 0.0f;
  bool mPlaying = false;
};
