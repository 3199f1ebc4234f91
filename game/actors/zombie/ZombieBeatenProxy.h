#pragma once

#include "engine/bt/EventTable.h"
#include "game/actors/zombie/ActorBeatenProxyBase.h"

class ZombieBrainBD;
class ZombieObjectHolder;

// Takes the hits of a zombie, boss or NPC: blood, bar, effects, turning an
// idle actor on its attacker, the occasional stagger, and the death draw
// (burst, or a chest through DIDE_CHEST).
class ZombieBeatenProxy : public ActorBeatenProxyBase {
 public:
  // Of 101 draws (0 to 100), those at or below this stagger the actor.
  static constexpr int BEATEN_CHANCE = 10;

  // Called once by the brain as it wakes: subscribes to RECEIVE_HIT_INFO of its tree.
  void Initialize(ZombieBrainBD& brain);

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  virtual void OnActorDead();

 protected:
  void OnDestroy() override;

  // Burst effect, the object destroyed, the record out of the active list.
  void BurstAndRemove();
  ZombieObjectHolder* holder() const;

  ZombieBrainBD* mBrain = nullptr;

 private:
  eng::bt::EventHandlerId mHitHandler = 0;
  bool mIsSubscribed = false;
};
