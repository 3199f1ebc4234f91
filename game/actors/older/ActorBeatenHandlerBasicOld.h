#pragma once

#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class GameObject;
class Prefab;
class Transform;
namespace bt {
class BehaviorTree;
}
}  // namespace eng
class ActorSpriteFlash;
class HitInfoData;

// The hit taker of the older actors: a subclass applies the hit, the base
// plays the flash, the beaten sound, sometimes the beaten trigger of the
// tree, and the hit number.
class ActorBeatenHandlerBasicOld {
 public:
  // Chance out of 0..100 (inclusive) that a surviving hit raises the beaten trigger.
  static constexpr int BEATEN_EFFECT_CHANCE = 10;
  static constexpr const char* BEATEN_FX = "Beaten_01";

  virtual ~ActorBeatenHandlerBasicOld() = default;

  void Initialize(eng::GameObject& actor, std::shared_ptr<eng::Prefab> hitBloodFx,
                  std::shared_ptr<eng::Prefab> hitNumFx, eng::Handle<eng::Transform> hitBloodPos,
                  eng::Handle<eng::Transform> hitNumPos);
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit);

  std::shared_ptr<eng::Prefab> HitBloodFXPrefab;
  std::shared_ptr<eng::Prefab> HitNumFxPrefab;
  eng::Handle<eng::Transform> mHitBloodPlayPosPH;
  eng::Handle<eng::Transform> mHitNumPlayPosPH;
  eng::Handle<eng::bt::BehaviorTree> mBehaviorTree;

 protected:
  virtual void DoInitialzie(eng::GameObject& actor) { (void)actor; }
  // True when the hit killed the actor.
  virtual bool HandleHitInfo(const std::shared_ptr<HitInfoData>& hit) {
    (void)hit;
    return false;
  }

 private:
  void PlayHitNumber(const HitInfoData& hit) const;

  eng::Handle<eng::GameObject> mActor;
  eng::Handle<ActorSpriteFlash> mFlash;  // every sprite of the actor
};
