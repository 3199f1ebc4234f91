#pragma once

#include "engine/bt/EventTable.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
namespace bt {
class BehaviorTree;
}
}  // namespace eng
class ZombieBrainBD;

// Turns sightings sent to the brain's tree into commands: an alerted chase
// (ALERT over CHASE_ATTACK) or a silent one (BREAK over CHASE_ATTACK).
class ZombieIdelDetectHandler {
 public:
  ~ZombieIdelDetectHandler();

  void Initialize(ZombieBrainBD& brain);

  void OnFoundEnemy(eng::Handle<eng::GameObject> enemy);
  void OnFoundEnemyNoAlert(eng::Handle<eng::GameObject> enemy);

 private:
  ZombieBrainBD* mBrain = nullptr;
  eng::Handle<eng::bt::BehaviorTree> mTree;
  eng::bt::EventHandlerId mFound{};
  eng::bt::EventHandlerId mFoundNoAlert{};
};
