#pragma once

#include "engine/bt/Action.h"

class ZombieObjectHolder;

// Replaces the dead body by its chest (with its own record in the building),
// removes the actor and its record, and drops the actor's mission item unless
// the run has talked about it already. Success.
class ZombieDieBodyTurnToChestBD final : public eng::bt::Action {
 public:
  static constexpr const char* MISSION_ITEM_PREFAB = "ActiveMissionItem";

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  ZombieObjectHolder* mObjectHolder = nullptr;
};
