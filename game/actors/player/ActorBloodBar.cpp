/*
 * Drives a two-sprite bar by scale, colour and alpha. Initialize sets the fill and hides the bar;
 * Show sets the fill again and restarts the timer from which Update works out the fade.
 */
#include "game/actors/player/ActorBloodBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>

void ActorBloodBar::ReadFields(const eng::PrefabFields& fields) {
  bg = fields.FindComponent<eng::SpriteRenderer>("bg", "SpriteRenderer");
  progress = fields.FindComponent<eng::SpriteRenderer>("progress", "SpriteRenderer");
}

void ActorBloodBar::SetFill(int now, int max) {
  // 30 of 120 gives 0.25; a negative now counts as 0, and a max of 0 or less gives 0 without
  // dividing.
  mFill = max > 0 ? static_cast<float>(std::max(now, 0)) / static_cast<float>(max) : 0.0f;
  if (!progress) return;
  eng::Transform& t = progress->transform();
  const eng::Vector3 s = t.localScale();
  t.SetLocalScale({mFill, s.y, s.z});
}

void ActorBloodBar::SetAlpha(float alpha) {
  for (eng::SpriteRenderer* sprite : {bg.get(), progress.get()}) {
    if (sprite == nullptr) continue;
    eng::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
    // At alpha 0 the renderer is switched off; the next Show switches it on again.
    sprite->SetEnabled(alpha > 0.0f);
  }
}

void ActorBloodBar::Initialize(int now, int max) {
  SetFill(now, max);
  mShown = false;
  SetAlpha(0.0f);
}

void ActorBloodBar::Show(int now, int max) {
  SetFill(now, max);
  if (bg) bg->SetColor(eng::Color::white());
  if (progress) {
    const eng::Color colour = mFill <= 0.3f   ? eng::Color::FromBytes(214, 69, 65)
                              : mFill <= 0.5f ? eng::Color::FromBytes(224, 160, 48)
                                              : eng::Color::FromBytes(95, 174, 90);
    progress->SetColor(colour);
  }
  SetAlpha(1.0f);
  mShown = true;
  mShowTime = eng::Time::time();
}

void ActorBloodBar::Update() {
  if (!mShown) return;
  // Stays at or below 0 during the hold. At 0.9 s after Show it is 0.1, so alpha is 0.5.
  const float since = eng::Time::time() - mShowTime - SHOW_SECONDS;
  if (since <= 0.0f) return;
  if (since >= FADE_SECONDS) {
    // Later updates return early until the next Show.
    mShown = false;
    SetAlpha(0.0f);
    return;
  }
  SetAlpha(1.0f - since / FADE_SECONDS);
}
