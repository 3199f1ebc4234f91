/*
 * Drives a floating label through pop, settle, rise and fade. Both public entry points go through
 * Begin, which stores the parameters of the curve and restarts the clock. Update reads them until
 * the fade ends, then switches the object off. Hit numbers start at once and last 0.9 s; gain
 * texts last 1.1 s after their delay.
 */
#include "game/actors/player/ActorHitNumEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float RISE = 0.6f;

}  // namespace

void ActorHitNumEffect::PlayEffect(int value, bool isCriticalHit) {
  const std::string text = value <= 0 ? "<color=white>" + QuillframeFacade::I18N().GetText("Common_Miss") + "</color>"
                                      : "<color=red>- " + std::to_string(value) + "</color>";
  // A critical hit starts at 0.8, peaks at 2.5 and stays at 1.4, where a normal one goes 0.3, 1.3,
  // 1.0.
  Begin(text, 0.0f, isCriticalHit ? 0.8f : 0.3f, isCriticalHit ? 2.5f : 1.3f, isCriticalHit ? 1.4f : 1.0f, 0.3f);
}

void ActorHitNumEffect::PlayPositiveEffect(const std::string& text, float delay) {
  Begin(text, delay, 0.3f, 1.3f, 1.0f, 0.5f);
}

void ActorHitNumEffect::Begin(const std::string& text, float delay, float startScale, float peakScale,
                              float endScale, float riseSeconds) {
  mText = text;
  mDelay = delay;
  mElapsed = 0.0f;
  mStartScale = startScale;
  mPeakScale = peakScale;
  mEndScale = endScale;
  mRiseSeconds = riseSeconds;
  // The rise is added to this height, so the object must be in place before the effect is played.
  mStartY = transform().localPosition().y;
  mPlaying = true;
  if (auto* label = GetComponent<eng::TextRenderer>()) {
    label->SetText(text);
    eng::Color c = label->color();
    // A delayed text stays invisible until Update gets past the delay; one without a delay shows
    // at once.
    c.a = delay > 0.0f ? 0.0f : 1.0f;
    label->SetColor(c);
  }
  transform().SetLocalScale({startScale, startScale, 1.0f});
}

void ActorHitNumEffect::Update() {
  if (!mPlaying) return;
  mElapsed += eng::Time::deltaTime();
  const float t = mElapsed - mDelay;
  if (t < 0.0f) return;
  auto* label = GetComponent<eng::TextRenderer>();
  float scale = mEndScale;
  float alpha = 1.0f;
  float rise = 0.0f;
  if (t < POP_SECONDS) {
    scale = mStartScale + (mPeakScale - mStartScale) * t / POP_SECONDS;
  } else if (t < POP_SECONDS + SETTLE_SECONDS) {
    // Eases from the peak to the end scale: a normal hit at t = 0.25 is at 1.15.
    scale = mPeakScale + (mEndScale - mPeakScale) * (t - POP_SECONDS) / SETTLE_SECONDS;
  } else {
    const float r = t - POP_SECONDS - SETTLE_SECONDS;
    rise = RISE * std::min(r / mRiseSeconds, 1.0f);
    // Negative while the text is still climbing, so the fade starts once the rise is complete.
    const float f = r - mRiseSeconds;
    if (f > 0.0f) alpha = std::max(0.0f, 1.0f - f / FADE_SECONDS);
    if (f >= FADE_SECONDS) {
      mPlaying = false;
      gameObject().SetActive(false);
      return;
    }
  }
  transform().SetLocalScale({scale, scale, 1.0f});
  const eng::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, mStartY + rise, p.z});
  if (label != nullptr) {
    eng::Color c = label->color();
    c.a = alpha;
    label->SetColor(c);
  }
}
