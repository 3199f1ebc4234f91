/*
 * Scales and colours a bar by the share of blood left and times its visibility with mShownAt,
 * where a negative value means hidden. Initialize and Show both set the fill, but only Show stamps
 * the time and makes the bar opaque; Update then fades it and clears the stamp.
 */
#include "game/actors/zombie/ActorBloodBar.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>

void ActorBloodBar::ReadFields(const eng::PrefabFields& fields) {
  bg = fields.FindComponent<eng::SpriteRenderer>("bg", "a sprite");
  progress = fields.FindComponent<eng::SpriteRenderer>("progress", "a sprite");
}

void ActorBloodBar::Start() {
  // A Show that came before Start must stay visible.
  if (!isShown()) SetAlpha(0.0f);
}

void ActorBloodBar::Initialize(int now, int max) {
  SetFill(now, max);
  mShownAt = -1.0f;
  SetAlpha(0.0f);
}

void ActorBloodBar::Show(int now, int max) {
  SetFill(now, max);
  mShownAt = eng::Time::time();
  if (eng::SpriteRenderer* fill = progress.get()) {
    eng::Color colour = eng::Color::FromBytes(95, 174, 90);
    // Both limits are inclusive: 60 of 200 is 0.3 and takes this colour, 100 of 200 takes the
    // next, and 101 keeps the first.
    if (mFill <= 0.3f) {
      colour = eng::Color::FromBytes(214, 69, 65);
    } else if (mFill <= 0.5f) {
      colour = eng::Color::FromBytes(224, 160, 48);
    }
    fill->SetColor(colour);
  }
  SetAlpha(1.0f);
}

void ActorBloodBar::SetFill(int now, int max) {
  // Negative blood counts as 0, and a max of 0 or less gives an empty bar and no division by zero.
  mFill = max > 0 ? static_cast<float>(std::max(now, 0)) / static_cast<float>(max) : 0.0f;
  if (eng::SpriteRenderer* fill = progress.get()) {
    eng::Transform& t = fill->transform();
    eng::Vector3 scale = t.localScale();
    scale.x = mFill;
    t.SetLocalScale(scale);
  }
}

void ActorBloodBar::Update() {
  if (!isShown()) return;
  const float since = eng::Time::time() - mShownAt;
  if (since <= SHOW_SECONDS) return;
  // At 0.9 s after Show this is 1 - 0.1 / 0.2 = 0.5; at 1.0 s the bar is gone.
  const float alpha = 1.0f - (since - SHOW_SECONDS) / FADE_SECONDS;
  if (alpha <= 0.0f) {
    mShownAt = -1.0f;
    SetAlpha(0.0f);
  } else {
    SetAlpha(alpha);
  }
}

void ActorBloodBar::SetAlpha(float alpha) {
  for (eng::SpriteRenderer* sprite : {bg.get(), progress.get()}) {
    if (sprite == nullptr) continue;
    eng::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
  }
}
