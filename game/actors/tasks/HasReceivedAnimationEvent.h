#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/EventTable.h"
#include "game/actors/AnimationConfig.h"

// Success once the tree event named after eventKey has arrived since it began
// listening, else Failure. It keeps listening across failed runs, so an event
// is not missed between two evaluations; a run that saw the event stops
// listening when it ends.
class HasReceivedAnimationEvent : public eng::bt::Conditional {
 public:
  AnimationConfig::EVENT eventKey = AnimationConfig::EVENT::NONE;
  bool eventReceived = false;
  bool registered = false;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnEnd() override;
  void OnBehaviorComplete() override;
  void OnReset() override;

 private:
  void Unregister();
  eng::bt::EventHandlerId mHandler = 0;
};
