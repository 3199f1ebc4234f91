#pragma once

#include "game/actors/older/ActorBeatenHandlerBasicOld.h"

class ActorBloodBar;
class ZombieFacade;

// The older zombie's hits: blood off its record, the bar shown, removal at 0
// blood, and the first damaging attacker becomes the tree's "aimTarget".
class ZombieBeatenHandlerOld : public ActorBeatenHandlerBasicOld {
 public:
  eng::Handle<ZombieFacade> mZombie;
  eng::Handle<ActorBloodBar> mBloodBar;

 protected:
  void DoInitialzie(eng::GameObject& actor) override;
  bool HandleHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
};
