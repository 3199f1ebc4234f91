#pragma once

#include "game/actors/tasks/zombie/ZombieBrainBD.h"

// The riot police's brain. Its hits are taken by the actor's own
// RitoPoliceBeatenProxy alone, so each hit is processed once.
class RiotPoliceBrainBD final : public ZombieBrainBD {
 protected:
  void DoInitialize() override;
};
