#pragma once

#include "game/actors/zombie/ZombieBeatenProxy.h"

// An NPC's hits: the zombie rules; its death is announced ("m76") first.
class NPCBeatenProxy final : public ZombieBeatenProxy {
 public:
  void OnActorDead() override;
};
