/*
 * Plays an actor's reaction to a hit: sound, blood, number and red flash. DoInitializeBasic must
 * run first, because prefabs and anchor points come from the holder and the flash writes to the
 * sprites collected there; before that, only the sound plays. PlayBloodChangeEffect starts the
 * flash clock mFlashTime and Update advances it, a negative value meaning idle.
 */
#include "game/actors/zombie/ActorBeatenProxyBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PoolManager.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/zombie/ActorHitNumEffect.h"
#include "game/actors/zombie/ZombieSceneHooks.h"

namespace {

// Mixes each channel, alpha included: t of 0 gives a, 1 gives b. It does not clamp t, so callers
// keep it in that range.
eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ActorBeatenProxyBase::DoInitializeBasic(ActorBTObjectHolderBasic& holder) {
  mObjectHolderBasic = &holder;
  mAllChildSpArray.clear();
  for (eng::SpriteRenderer* sprite : holder.gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    mAllChildSpArray.emplace_back(sprite);
  }
}

void ActorBeatenProxyBase::PlayBetanRegularEffect(int value, bool isCriticalHit) {
  ZombieSceneHooks::PlayFx(BEATEN_FX);
  if (mObjectHolderBasic != nullptr && mObjectHolderBasic->HitBloodFXPrefab) {
    eng::Transform* at = mObjectHolderBasic->hitBloodPlayPosPH.get();
    eng::Vector3 p = at != nullptr ? at->position() : transform().position();
    // A small random offset, so that repeated hits do not all spatter on one spot.
    p.x += eng::Random::Range(-0.1f, 0.1f);
    p.y += eng::Random::Range(-0.2f, 0.2f);
    eng::PoolManager::Spawn(mObjectHolderBasic->HitBloodFXPrefab, p);
  }
  PlayHitNumFX(value, isCriticalHit);
  PlayBloodChangeEffect();
}

void ActorBeatenProxyBase::PlayHitNumFX(int value, bool isCriticalHit) {
  if (mObjectHolderBasic == nullptr || !mObjectHolderBasic->HitNumFXPrefab) return;
  eng::Transform* at = mObjectHolderBasic->hitNumPlayPosPH.get();
  // Without an anchor the number appears at the actor's own position.
  const eng::Vector3 p = at != nullptr ? at->position() : transform().position();
  eng::GameObject* fx = eng::PoolManager::Spawn(mObjectHolderBasic->HitNumFXPrefab, p);
  if (fx == nullptr) return;
  if (auto* number = fx->GetComponent<ActorHitNumEffect>()) number->PlayEffect(value, isCriticalHit);
}

void ActorBeatenProxyBase::PlayBloodChangeEffect() {
  if (mAllChildSpArray.empty()) return;
  mCurrentColor = eng::Color::white();
  // Back to 0 even in mid-flash, so a new hit starts the whole flash again from red.
  mFlashTime = 0.0f;
  WriteColor(eng::Color::red());
}

void ActorBeatenProxyBase::Update() {
  if (mFlashTime < 0.0f) return;
  mFlashTime += eng::Time::deltaTime();
  const float leg = mFlashTime / FLASH_LEG_SECONDS;
  // Time is counted in legs of 0.1 s. Past the third, plain white is written, because the last
  // frame before it rarely lands exactly on white.
  if (leg >= 3.0f) {
    mFlashTime = -1.0f;
    WriteColor(eng::Color::white());
    return;
  }
  // At 0.15 s leg is 1.5, so index is 1 and t 0.5: halfway from white back to red. At 0.25 s index
  // is 2, halfway to white again.
  const int index = static_cast<int>(leg);
  const float t = leg - static_cast<float>(index);
  const bool toWhite = index != 1;  // red to white, white to red, red to white
  WriteColor(toWhite ? Lerp(eng::Color::red(), eng::Color::white(), t)
                     : Lerp(eng::Color::white(), eng::Color::red(), t));
}

void ActorBeatenProxyBase::WriteColor(const eng::Color& color) {
  mCurrentColor = color;
  for (const auto& sprite : mAllChildSpArray) {
    // A sprite destroyed since it was collected leaves an empty handle and is skipped.
    if (eng::SpriteRenderer* s = sprite.get()) s->SetColor(color);
  }
}
