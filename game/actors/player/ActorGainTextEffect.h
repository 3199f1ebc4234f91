#pragma once

#include "engine/core/Component.h"

#include <string>

// The rising gain text over the player ("<color=green>Health+10"), on the
// pooled hit-number object beside its ActorHitNumEffect: it appears after a
// delay, pops, rises and fades, then goes back to its pool. The label draws
// the text plainly in the colour its leading tag names.
class ActorGainTextEffect : public eng::Component {
 public:
  void PlayPositiveEffect(const std::string& text, float delay);

  const std::string& text() const { return mText; }
  float delay() const { return mDelay; }
  bool isPlaying() const { return mPlaying; }

 protected:
  void Update() override;

 private:
  std::string mText;
  float mDelay = 0.0f;
  float mElapsed = 0.0f;
  float mStartY = 0.0f;
  bool mPlaying = false;
};
