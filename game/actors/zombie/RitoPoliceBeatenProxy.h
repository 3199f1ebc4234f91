#pragma once

#include "game/actors/zombie/ZombieBeatenProxy.h"

// The riot police: while it walks under its own speed (shield up) every hit
// takes 1 blood. The shared hit record is left as it came.
class RitoPoliceBeatenProxy final : public ZombieBeatenProxy {
 public:
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
};
