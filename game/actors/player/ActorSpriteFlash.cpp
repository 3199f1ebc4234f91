/*
 * Tints a cached list of sprites along a red and white curve. Collect must run before Play, which
 * does nothing on an empty list; Update then picks the colour from the elapsed time and ends on
 * plain white.
 */
#include "game/actors/player/ActorSpriteFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr eng::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ActorSpriteFlash::Collect() {
  mAllChildSpArray.clear();
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    mAllChildSpArray.emplace_back(sprite);
  }
}

void ActorSpriteFlash::Play() {
  if (mAllChildSpArray.empty()) return;
  mCurrentColor = eng::Color::white();
  mElapsed = 0.0f;
  mPlaying = true;
  Apply(RED);
}

void ActorSpriteFlash::Update() {
  if (!mPlaying) return;
  mElapsed += eng::Time::deltaTime();
  const float total = LEG_SECONDS * LEGS;
  if (mElapsed >= total) {
    mPlaying = false;
    Apply(eng::Color::white());
    return;
  }
  // At 0.15 s leg is 1 and t is 0.5, halfway from white back to red. Even legs run from red to
  // white.
  const int leg = static_cast<int>(mElapsed / LEG_SECONDS);
  const float t = (mElapsed - static_cast<float>(leg) * LEG_SECONDS) / LEG_SECONDS;
  Apply(leg % 2 == 0 ? Lerp(RED, eng::Color::white(), t) : Lerp(eng::Color::white(), RED, t));
}

void ActorSpriteFlash::Apply(eng::Color colour) {
  mCurrentColor = colour;
  for (const auto& sprite : mAllChildSpArray) {
    // Skips a sprite whose handle no longer resolves.
    if (sprite) sprite->SetColor(colour);
  }
}
