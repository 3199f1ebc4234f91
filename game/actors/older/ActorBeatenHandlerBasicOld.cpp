/*
 * Runs the shared reaction of older actors to a hit, while a subclass decides through
 * HandleHitInfo what the hit does. Initialize must come first, as it stores the effect prefabs,
 * anchors, tree and flash that OnReceiveHitInfo uses. A surviving actor flashes, plays a sound and
 * may raise a tree variable; the hit number follows in either case.
 */
#include "game/actors/older/ActorBeatenHandlerBasicOld.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/player/ActorSpriteFlash.h"
#include "game/actors/zombie/ActorHitNumEffect.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/rules/HitInfoData.h"

void ActorBeatenHandlerBasicOld::Initialize(eng::GameObject& actor, std::shared_ptr<eng::Prefab> hitBloodFx,
                                            std::shared_ptr<eng::Prefab> hitNumFx,
                                            eng::Handle<eng::Transform> hitBloodPos,
                                            eng::Handle<eng::Transform> hitNumPos) {
  mActor = &actor;
  HitBloodFXPrefab = std::move(hitBloodFx);
  HitNumFxPrefab = std::move(hitNumFx);
  mHitBloodPlayPosPH = hitBloodPos;
  mHitNumPlayPosPH = hitNumPos;
  mBehaviorTree = actor.GetComponent<eng::bt::BehaviorTree>();
  ActorSpriteFlash* flash = actor.GetComponent<ActorSpriteFlash>();
  // The flash component is added when the actor lacks one, and it collects the sprites now so that
  // Play has them at the first hit.
  if (flash == nullptr) flash = actor.AddComponent<ActorSpriteFlash>();
  flash->Collect();
  mFlash = flash;
  // Runs last so that a subclass finds the base members already set.
  DoInitialzie(actor);
}

void ActorBeatenHandlerBasicOld::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  if (!hit) return;
  // The subclass may destroy the actor; the number is still shown where it stood.
  if (!HandleHitInfo(hit)) {
    if (ActorSpriteFlash* flash = mFlash.get()) flash->Play();
    ZombieSceneHooks::PlayFx(BEATEN_FX);
    // Draws 0 to 10 pass, which is 11 of the 101 values, or about 10.9 percent.
    if (eng::Random::Range(0, 101) <= BEATEN_EFFECT_CHANCE) {
      if (eng::bt::BehaviorTree* tree = mBehaviorTree.get()) tree->SetVariableValue(older::VAR_BEATEN_TRIGGER, true);
    }
  }
  // Runs after HandleHitInfo, so a subclass that changes attackValue in the shared record also
  // changes the number shown.
  PlayHitNumber(*hit);
}

void ActorBeatenHandlerBasicOld::PlayHitNumber(const HitInfoData& hit) const {
  if (!HitNumFxPrefab) return;
  eng::Vector3 at{};
  if (const eng::Transform* anchor = mHitNumPlayPosPH.get()) {
    at = anchor->position();
  } else if (const eng::GameObject* actor = mActor.get()) {
    at = actor->transform().position();
  }
  eng::GameObject* fx = eng::PoolManager::Spawn(HitNumFxPrefab, at);
  if (fx == nullptr) return;
  if (auto* number = fx->GetComponent<ActorHitNumEffect>()) number->PlayEffect(hit.attackValue, hit.isCriticalHit);
}
