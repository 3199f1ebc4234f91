#pragma once

#include "engine/bt/EventTable.h"
#include "engine/core/Handle.h"

#include <memory>

class ActorSpriteFlash;
class HitInfoData;
class PlayerBrainBD;
class PlayerObjectHolder;

// Turns the hits the player's tree receives into lost blood, the blood bar,
// the hit effects, an occasional stagger and, at 0 blood, the death call.
class PlayerBeatenHandler {
 public:
  static constexpr int STAGGER_PERCENT = 10;  // of draws 0..100

  // Listens to "RECEIVE_HIT_INFO" on the brain's tree.
  void Initialize(PlayerBrainBD& brain);
  // The listener lives on the player's own tree: nothing to do at death.
  void Dispose() {}
  // When the tree drops its tasks while the object lives on.
  void Unregister();

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit);

  // The shared hit effects.
  void PlayBetanRegularEffect(int value, bool isCriticalHit);
  void PlayHitNumFX(int value, bool isCriticalHit);
  void PlayBloodChangeEffect();

 private:
  void DoInitializeBasic(PlayerObjectHolder* holder);

  PlayerBrainBD* mBrain = nullptr;
  eng::Handle<PlayerObjectHolder> mObjectHolderBasic;
  eng::Handle<ActorSpriteFlash> mFlash;
  eng::bt::EventHandlerId mHandler = 0;
  bool mRegistered = false;
};
