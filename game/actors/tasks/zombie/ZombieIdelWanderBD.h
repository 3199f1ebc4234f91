#pragma once

#include "engine/bt/Action.h"

#include <cstdint>

class ZombieObjectHolder;

// The idle stroll of a zombie: after an idle pause of pauseMin to pauseMax
// seconds it walks, with chance wanderChance, to a random side for walkMin
// to walkMax seconds, stopping early at a static block ahead or where the
// floor ends. It never blocks the idle branch: each tick it only starts or
// stops the walk and returns Success. A walk it did not start is stopped.
class ZombieIdelWanderBD final : public eng::bt::Action {
 public:
  float wanderChance = 0.5f;
  float pauseMin = 3.0f;
  float pauseMax = 6.0f;
  float walkMin = 1.0f;
  float walkMax = 2.5f;

  // How far ahead the floor is looked for, and how deep, world units.
  static constexpr float FLOOR_CHECK_AHEAD = 0.4f;
  static constexpr float FLOOR_CHECK_DEPTH = 0.6f;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

  bool IsWandering() const { return mIsWalking; }

 private:
  bool IsBlockedAhead() const;
  void FaceSide(bool right);
  void StopWalk();

  ZombieObjectHolder* mObjectHolder = nullptr;
  uint32_t mBlockLayer = 0;
  bool mIsWalking = false;
  float mNextDecisionTime = 0.0f;
  float mWalkEndTime = 0.0f;
};
