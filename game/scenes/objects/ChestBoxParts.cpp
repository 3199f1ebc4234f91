/*
 * Holds handles to a chest's sprites, collider and mark, for switching its touch display and
 * fading it out. Take must run first: without it FadeOut finds no sprites and calls done at once.
 */
#include "game/scenes/objects/ChestBoxParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <memory>

void ChestBoxParts::Take(eng::GameObject& chest) {
  mAllChildSpArray.clear();
  for (eng::SpriteRenderer* sprite : chest.GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    mAllChildSpArray.emplace_back(sprite);
  }
  mCollder2D = chest.GetComponent<eng::Collider2D>();
  eng::Transform* mark = chest.transform().Find(ICON_MARK);
  iconMark = mark ? &mark->gameObject() : nullptr;
}

void ChestBoxParts::RefreshBoxTouchDisplay(bool canTouch) {
  if (mCollder2D) mCollder2D->SetEnabled(canTouch);
  if (iconMark) iconMark->SetActive(canTouch);
}

void ChestBoxParts::FadeOut(eng::Component& owner, std::function<void()> done) {
  if (mAllChildSpArray.empty()) {
    if (done) done();
    return;
  }
  mCurrentColor = eng::Color::white();
  // The fade works on its own copy of the handles, so a later Take does not change which sprites
  // it fades; each is checked because a sprite may be destroyed meanwhile.
  auto sprites = mAllChildSpArray;
  // Both lambdas use this, so the object must outlive the tween, for instance as a member of
  // owner.
  eng::Tween::To(
      &owner, [this] { return mCurrentColor; },
      [this, sprites](const eng::Color& color) {
        mCurrentColor = color;
        for (const auto& sprite : sprites) {
          if (sprite) sprite->SetColor(color);
        }
      },
      eng::Color{1, 1, 1, 0}, FADE_SECONDS)
      ->SetDelay(FADE_DELAY)
      ->OnComplete(std::move(done));
}
