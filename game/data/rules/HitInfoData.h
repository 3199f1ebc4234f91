#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// One hit, made by whoever strikes and handed to the target. Receivers only
// read it; one record may reach several targets (area hits), so it travels
// as a shared pointer.
class HitInfoData {
 public:
  eng::Handle<eng::GameObject> attacker;  // may be absent or already gone
  int attackValue = 0;                    // damage; 0 or less is a miss
  bool isCriticalHit = false;             // the critical factor is already in attackValue
};
