/*
 * Watches one piece's body on the fixed step and, once it sleeps, fades the sprite and tells the
 * parent. mIsDuringDestory is the latch between the two phases, and OnRestore clears it for the
 * next use.
 */
#include "game/scenes/fx/QFExplosion2DChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/scenes/fx/QFExplosion2D.h"

#include <functional>

void QFExplosion2DChild::Initialize() {
  mStartPosV3 = transform().localPosition();
  mRig = gameObject().GetComponent<eng::Rigidbody2D>();
  mSp = gameObject().GetComponent<eng::SpriteRenderer>();
}

void QFExplosion2DChild::OnRestore() {
  // A fade still running would go on changing the colour after the reset below.
  eng::Tweens::Kill(this);
  mIsDuringDestory = false;
  if (mSp) mSp->SetColor(eng::Color::white());
  transform().SetLocalPosition(mStartPosV3);
}

void QFExplosion2DChild::FixedUpdate() { CheckExplodeFinish(); }

void QFExplosion2DChild::CheckExplodeFinish() {
  if (mIsDuringDestory || !mRig || !mRig->IsSleeping()) return;
  // Set before the fade starts, so later fixed steps return early and the piece reports once per
  // use.
  mIsDuringDestory = true;
  auto finish = [this] {
    if (mParent) mParent->OnChildExplodeFinish();
    if (mRig) mRig->SetVelocity({0.0f, 0.0f});
  };
  // With nothing to fade, the piece reports at once.
  if (!mSp) {
    finish();
    return;
  }
  eng::SpriteRenderer* sprite = mSp.get();
  const std::function<eng::Color()> get = [sprite] { return sprite->color(); };
  const std::function<void(const eng::Color&)> set = [sprite](const eng::Color& c) { sprite->SetColor(c); };
  eng::Tweens::Fade(this, get, set, 0.0f, FADE_SECONDS)->OnComplete(finish);
}
