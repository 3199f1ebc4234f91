#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/EventTable.h"
#include "game/actors/AnimationConfig.h"

// AnimationWaitForEventBD that also records its start time and, with
// isShowLog, logs when it starts and stops listening and what it received.
class WaitUntilReceiveAnimationEvent : public eng::bt::Action {
 public:
  AnimationConfig::EVENT eventKey = AnimationConfig::EVENT::NONE;
  bool isShowLog = false;
  bool eventReceived = false;
  bool registered = false;
  float startTaskTime = 0.0f;

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnEnd() override { Unregister("BD OnEnd remove listen event: "); }
  void OnBehaviorComplete() override { Unregister("BD OnBehaviorComplete remove listen event: "); }
  void OnReset() override;

 private:
  void Unregister(const char* logText);
  void ShowLog(const char* text) const;
  eng::bt::EventHandlerId mHandler = 0;
};
