/*
 * Removes a target object when the trigger chosen by type fires. Animation events, the sleep test
 * in FixedUpdate and the polling in AliveCheck all lead to Remove, which mIsRemoving lets through
 * once until OnRestore clears it. FinishRemove then destroys the target or returns it to its pool.
 */
#include "game/scenes/objects/SelfDestoryable.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GeneralUtils.h"

#include <functional>

void SelfDestoryable::ReadFields(const eng::PrefabFields& fields) {
  isUseObjectPool = fields.GetBool("isUseObjectPool", isUseObjectPool);
  if (fields.Has("target")) target = fields.FindObject("target");
  eng::ReadEnum(fields, "type", TYPE_NAMES, type);
}

void SelfDestoryable::Initialize() {
  if (!target) target = &gameObject();
  // The body and the particle system are looked up on this object, even when target names another.
  if (type == TYPE::PHYISC_2D_SLEEP) mRig2D = gameObject().GetComponent<eng::Rigidbody2D>();
  if (type == TYPE::PARTICLE) mFX = gameObject().GetComponent<eng::ParticleSystem>();
  mSp = gameObject().GetComponent<eng::SpriteRenderer>();
}

void SelfDestoryable::OnRestore() {
  mIsRemoving = false;
  mWarnedNoRig = false;
  // Undoes the fade to alpha 0, which would otherwise leave a reused object invisible.
  if (mSp) mSp->SetColor(eng::Color::white());
  if (type == TYPE::PARTICLE) StartCoroutine(AliveCheck());
}

void SelfDestoryable::OnRecyle() {
  // Ends the polling and the fade, so neither can remove the object during its next activation.
  StopAllCoroutines();
  eng::Tweens::Kill(this);
}

void SelfDestoryable::FixedUpdate() {
  if (type != TYPE::PHYISC_2D_SLEEP || mIsRemoving) return;
  if (!mRig2D) {
    // Once per activation rather than every step.
    if (!mWarnedNoRig) eng::Log::Warning("Rig2D is null");
    mWarnedNoRig = true;
    return;
  }
  if (mRig2D->IsSleeping()) Remove();
}

void SelfDestoryable::CallToDestory() { Remove(); }

bool SelfDestoryable::IsParticleAlive() const {
  // Without a particle system of its own the object counts as finished, and goes at the first
  // check.
  if (!mFX) return false;
  for (eng::ParticleSystem* fx : gameObject().GetComponentsInChildren<eng::ParticleSystem>(true)) {
    if (fx->isPlaying() || fx->particleCount() > 0) return true;
  }
  return false;
}

eng::Coroutine SelfDestoryable::AliveCheck() {
  // The first look waits one interval, so a system that starts playing on its
  // first frame is seen alive.
  do {
    // Checks fall every 0.5 s, so particles that end at 0.7 s are noticed at about 1.0 s.
    co_await eng::WaitForSeconds{ALIVE_CHECK_SECONDS};
  } while (IsParticleAlive());
  Remove();
}

void SelfDestoryable::Remove() {
  if (mIsRemoving) return;
  mIsRemoving = true;
  if (!target) target = &gameObject();
  if (type != TYPE::PHYISC_2D_SLEEP) {
    FinishRemove(false);
    return;
  }
  eng::SpriteRenderer* sprite = target->GetComponent<eng::SpriteRenderer>();
  if (!sprite) {
    FinishRemove(true);
    return;
  }
  // The sprite may vanish before the tween ends, so the closures test a handle instead of keeping
  // a raw pointer.
  eng::Handle<eng::SpriteRenderer> handle = sprite;
  const std::function<eng::Color()> get = [handle] { return handle ? handle->color() : eng::Color::white(); };
  const std::function<void(const eng::Color&)> set = [handle](const eng::Color& c) {
    if (handle) handle->SetColor(c);
  };
  eng::Tweens::Fade(this, get, set, 0.0f, FADE_SECONDS)->OnComplete([this] { FinishRemove(true); });
}

void SelfDestoryable::FinishRemove(bool resetVelocity) {
  eng::GameObject* victim = target.get();
  if (!victim) return;
  if (!isUseObjectPool) {
    eng::Destroy(victim);
    return;
  }
  // A pooled body would carry its old velocity into its next use.
  if (resetVelocity) {
    if (auto* body = victim->GetComponent<eng::Rigidbody2D>()) {
      body->SetVelocity({0.0f, 0.0f});
    }
  }
  GeneralUtils::QFRecylseToPool(victim, true);
}
