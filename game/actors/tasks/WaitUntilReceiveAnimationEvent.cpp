/*
 * Waits for an animation event by polling a flag that the registered handler sets. Ending,
 * completion and reset share Unregister, which does nothing once the handler is gone, so a removal
 * is not logged twice.
 */
#include "game/actors/tasks/WaitUntilReceiveAnimationEvent.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <string>

using eng::bt::TaskStatus;

void WaitUntilReceiveAnimationEvent::OnStart() {
  // Set before the early return, so each start renews it, even while the handler is still
  // registered.
  startTaskTime = eng::Time::time();
  if (registered) return;
  ShowLog("BD start listen event: ");
  mHandler = tree().RegisterEvent<>(AnimationConfig::Name(eventKey), [this] {
    ShowLog("BD receive event: ");
    eventReceived = true;
  });
  registered = true;
  eventReceived = false;
}

TaskStatus WaitUntilReceiveAnimationEvent::OnUpdate() {
  return eventReceived ? TaskStatus::Success : TaskStatus::Running;
}

void WaitUntilReceiveAnimationEvent::Unregister(const char* logText) {
  if (!registered) return;
  if (logText != nullptr) ShowLog(logText);
  tree().UnregisterEvent(mHandler);
  registered = false;
}

void WaitUntilReceiveAnimationEvent::ShowLog(const char* text) const {
  if (isShowLog) eng::Log::Info(text + std::string(AnimationConfig::Name(eventKey)));
}

void WaitUntilReceiveAnimationEvent::OnReset() {
  // A null text removes the handler without a log line.
  Unregister(nullptr);
  eventKey = AnimationConfig::EVENT::NONE;
}
