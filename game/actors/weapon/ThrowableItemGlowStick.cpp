/*
 * Runs one glow cycle as a coroutine per activation, using the animator found in Awake, and ends
 * by handing the stick to the pool helper.
 */
#include "game/actors/weapon/ThrowableItemGlowStick.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/GeneralUtils.h"

void ThrowableItemGlowStick::ReadFields(const eng::PrefabFields& fields) {
  countDown = fields.GetFloat("countDown", countDown);
}

void ThrowableItemGlowStick::Awake() { mAnimator = gameObject().GetComponentInChildren<eng::Animator>(true); }

void ThrowableItemGlowStick::OnEnable() { StartCoroutine(StartCountDown()); }

eng::Coroutine ThrowableItemGlowStick::StartCountDown() {
  // Without an animator the waits still run, so the cycle lasts countDown plus 2 s either way, 22
  // s by default.
  if (mAnimator) mAnimator->SetTrigger(GLOW_TRIGGER);
  co_await eng::WaitForSeconds{countDown};
  if (mAnimator) mAnimator->SetTrigger(END_TRIGGER);
  co_await eng::WaitForSeconds{FADE_SECONDS};
  // Stopped before recycling, so that no speed from this throw stays on the body.
  if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
  GeneralUtils::QFRecylseToPool(&gameObject(), false);
}
