/*
 * Delivers one hit for a thrown object and then retires it. Both collision callbacks feed
 * OnContact, where mIsAlreadyHit lets a single contact count; FadeOut then ends the object. The
 * thrower and attackValue should be in place before that contact, since the hit is built from
 * them.
 */
#include "game/actors/zombie/ZombieThrowItem.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <functional>

void ZombieThrowItem::ReadFields(const eng::PrefabFields& fields) {
  throwPower = fields.GetFloat("throwPower", throwPower);
}

void ZombieThrowItem::Awake() { mRender = gameObject().GetComponentInChildren<eng::SpriteRenderer>(); }

void ZombieThrowItem::OnCollisionEnter2D(const eng::Collision2D& collision) { OnContact(collision.gameObject()); }

// Lasting contacts are reported repeatedly; once the item is spent the flag turns them away.
void ZombieThrowItem::OnCollisionStay2D(const eng::Collision2D& collision) { OnContact(collision.gameObject()); }

void ZombieThrowItem::OnContact(eng::GameObject* other) {
  if (mIsAlreadyHit || other == nullptr) return;
  if (other->CompareTag("Wall")) {
    mIsAlreadyHit = true;
    FadeOut();
    return;
  }
  if (!other->CompareTag("GoodGuy") && !other->CompareTag("Door") && !other->CompareTag("RoadBlock")) return;
  auto* attackable = other->GetComponent<IAttackableObject>();
  // A tagged object that cannot take hits does not spend the item, so it can still strike
  // something else.
  if (attackable == nullptr) return;
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = mThrower.get();
  hit->attackValue = attackValue;
  // Set before the hit is delivered, so a contact raised while it is handled cannot cause a second
  // one.
  mIsAlreadyHit = true;
  attackable->OnReceiveHitInfo(hit);
  FadeOut();
}

void ZombieThrowItem::FadeOut() {
  gameObject().SetLayer(eng::LayerMask::NameToLayer(GlobalConfig::LAYER_EFFECT));
  eng::GameObject* self = &gameObject();
  eng::SpriteRenderer* sprite = mRender.get();
  if (sprite == nullptr) {
    // Nothing to fade, so the object is destroyed after the same total time, 1 + 0.5 = 1.5
    // seconds.
    eng::Destroy(self, FADE_DELAY + FADE_TIME);
    return;
  }
  const std::function<eng::Color()> get = [sprite] { return sprite->color(); };
  const std::function<void(const eng::Color&)> set = [sprite](const eng::Color& c) { sprite->SetColor(c); };
  // The handle lets the callback see whether the object was destroyed before the fade ended.
  eng::Handle<eng::GameObject> handle(self);
  eng::Tweens::Fade(sprite, get, set, 0.0f, FADE_TIME)->SetDelay(FADE_DELAY)->OnComplete([handle] {
    if (handle) eng::Destroy(handle.get());
  });
}
