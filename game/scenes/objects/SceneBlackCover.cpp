/*
 * Keeps an area dark until an opening touches it, then fades the cover out. Initialize destroys a
 * cover whose record is already hidden, or else starts listening for doors; OnReceiveDoorOpen
 * tests the position and passes control to RemoveBlackCover, which fades the sprite and destroys
 * the object at the end. The record is marked before the fade begins, so the result does not
 * depend on the tween finishing.
 */
#include "game/scenes/objects/SceneBlackCover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <cmath>

std::shared_ptr<BuildingStuffVoBasic> SceneBlackCover::CreateNewVo() { return std::make_shared<BlackCoverVo>(); }

// Null without a record or with one of another class, so callers test the result.
BlackCoverVo* SceneBlackCover::coverVo() const { return dynamic_cast<BlackCoverVo*>(mVo.get()); }

void SceneBlackCover::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  const BlackCoverVo* vo = coverVo();
  if (vo && vo->isHide) {
    eng::Destroy(&gameObject());
    return;
  }
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OPEN_ROOM_DOOR, this, &SceneBlackCover::OnReceiveDoorOpen);
  mIsListening = true;
}

void SceneBlackCover::OnReceiveDoorOpen(const eng::Vector3& position) {
  if (mIsRemoving) return;
  const auto* collider = gameObject().GetComponent<eng::Collider2D>();
  if (!collider) return;
  const eng::Bounds b = collider->bounds();
  const bool inside = b.Contains(position);
  // Both offsets from a corner may be at most 1. For a cover 6 wide with its lower left corner at
  // (10, 5), an opening at (9.2, 4.5) counts although it lies outside, while one at (8.5, 5) does
  // not.
  const bool atLowerCorner = std::fabs(b.min().y - position.y) <= CORNER_REACH &&
                             (std::fabs(b.min().x - position.x) <= CORNER_REACH ||
                              std::fabs(b.max().x - position.x) <= CORNER_REACH);
  if (!inside && !atLowerCorner) return;
  if (BlackCoverVo* vo = coverVo()) vo->isHide = true;
  RemoveBlackCover();
}

void SceneBlackCover::RemoveBlackCover() {
  if (mIsRemoving) return;
  // Set before anything is started, so a second call cannot begin another fade.
  mIsRemoving = true;
  eng::SpriteRenderer* dark = nullptr;
  if (transform().childCount() > 0) dark = transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>();
  // With no dark sprite there is nothing to fade, and the cover goes at once.
  if (!dark) {
    eng::Destroy(&gameObject());
    return;
  }
  eng::Handle<eng::SpriteRenderer> sprite(dark);
  eng::Tween::To(
      this, [sprite] { return sprite ? sprite->color().a : 0.0f; },
      [sprite](float a) {
        // The handle is tested on each step because the sprite may be gone before the tween ends.
        if (!sprite) return;
        eng::Color c = sprite->color();
        c.a = a;
        sprite->SetColor(c);
      },
      0.0f, FADE_SECONDS)
      ->OnComplete([this] { eng::Destroy(&gameObject()); });
}

void SceneBlackCover::OnDestroy() {
  // The tween's callbacks hold this object, so it must be stopped before the object goes.
  eng::Tweens::Kill(this);
  if (mIsListening) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OPEN_ROOM_DOOR, this,
                                              &SceneBlackCover::OnReceiveDoorOpen);
    mIsListening = false;
  }
}
