/*
 * Runs the banner's whole life from Start: two alpha tweens and a timed destroy, all set up at
 * once.
 */
#include "game/worldmap/BossShowTimeBanner.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

void BossShowTimeBanner::ReadFields(const eng::PrefabFields& fields) {
  lifeSeconds = fields.GetFloat("lifeSeconds", lifeSeconds);
}

void BossShowTimeBanner::Start() {
  // A banner without a CanvasGroup does not fade but is still destroyed on time.
  if (auto* group = GetComponent<eng::CanvasGroup>()) {
    eng::Handle<eng::CanvasGroup> handle(group);
    const auto get = [handle] { return handle ? handle->alpha() : 0.0f; };
    const auto set = [handle](float alpha) {
      if (handle) handle->SetAlpha(alpha);
    };
    // Starts invisible, so the banner does not flash before the first tween step.
    group->SetAlpha(0.0f);
    eng::Tween::To(handle, get, set, 1.0f, FADE_SECONDS);
    // Timed to end with the banner: 5 seconds of life and a 0.4 second fade give a delay of 4.6.
    // The max keeps the delay from going below 0 for very short lives.
    eng::Tween::To(handle, get, set, 0.0f, FADE_SECONDS)->SetDelay(std::max(0.0f, lifeSeconds - FADE_SECONDS));
  }
  eng::Destroy(&gameObject(), lifeSeconds);
}
