/*
 * Turns the child sprites grey and tweens one shared colour, mCurrentColor, back to white, with
 * Apply copying it to them at each step. The sprites are collected in Start, so until then a flash
 * does nothing.
 */
#include "game/ui/items/ItemClickEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void ItemClickEffect::Start() {
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    mAllChildSpArray.emplace_back(sprite);
  }
}

void ItemClickEffect::PlayClickEffect() {
  if (mAllChildSpArray.empty()) return;
  mCurrentColor = eng::Color::white();
  // Ends a flash still running on this object, so that two tweens do not write the same colour.
  eng::Tweens::Kill(eng::Handle<eng::Object>(this));
  eng::Handle<ItemClickEffect> self(this);
  mCurrentColor = {0.5f, 0.5f, 0.5f, 1.0f};
  Apply();
  eng::Tweens::Color(
      eng::Handle<eng::Object>(this), [self] { return self ? self->mCurrentColor : eng::Color::white(); },
      [self](const eng::Color& c) {
        if (!self) return;
        self->mCurrentColor = c;
        self->Apply();
      },
      eng::Color::white(), FLASH_TIME);
}

void ItemClickEffect::Apply() {
  for (const auto& sprite : mAllChildSpArray) {
    if (eng::SpriteRenderer* target = sprite.get()) target->SetColor(mCurrentColor);
  }
}
