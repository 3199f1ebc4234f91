#pragma once

#include "game/actors/older/ActorBeatenHandlerBasicOld.h"

class ActorBloodBar;
class PlayerFacade;

// The player's hits: blood off the player's stats, the bar shown, the death
// call at 0.
class PlayerBeatenHandlerOld : public ActorBeatenHandlerBasicOld {
 public:
  eng::Handle<eng::GameObject> mTarget;
  eng::Handle<PlayerFacade> mPlayer;
  eng::Handle<ActorBloodBar> mBloodBar;

 protected:
  void DoInitialzie(eng::GameObject& actor) override;
  bool HandleHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
};
