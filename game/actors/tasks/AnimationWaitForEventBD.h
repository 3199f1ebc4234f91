#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/EventTable.h"
#include "game/actors/AnimationConfig.h"

// Running until the tree event named after eventKey arrives, then Success.
// Listens from its start until it ends or the tree completes; an event sent
// while it does not listen is lost.
class AnimationWaitForEventBD : public eng::bt::Action {
 public:
  AnimationConfig::EVENT eventKey = AnimationConfig::EVENT::NONE;
  bool mIsRegistered = false;
  bool mIsReceivedEvent = false;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnEnd() override { Unregister(); }
  void OnBehaviorComplete() override { Unregister(); }
  void OnReset() override;

 private:
  void Unregister();
  eng::bt::EventHandlerId mHandler = 0;
};
