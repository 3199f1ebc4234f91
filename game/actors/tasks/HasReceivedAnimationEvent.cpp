/*
 * Polls a flag set by a tree event handler whose registration can outlive a run.
 */
#include "game/actors/tasks/HasReceivedAnimationEvent.h"

#include "engine/bt/BehaviorTree.h"

using eng::bt::TaskStatus;

void HasReceivedAnimationEvent::OnStart() {
  if (registered) return;
  mHandler = tree().RegisterEvent<>(AnimationConfig::Name(eventKey), [this] { eventReceived = true; });
  // The flag needs no clearing here: OnEnd, OnBehaviorComplete and OnReset each leave it false.
  registered = true;
}

TaskStatus HasReceivedAnimationEvent::OnUpdate() { return eventReceived ? TaskStatus::Success : TaskStatus::Failure; }

void HasReceivedAnimationEvent::OnEnd() {
  if (eventReceived) Unregister();
  // Cleared after each run, so one event does not give Success twice.
  eventReceived = false;
}

void HasReceivedAnimationEvent::OnBehaviorComplete() {
  Unregister();
  eventReceived = false;
}

void HasReceivedAnimationEvent::Unregister() {
  if (!registered) return;
  tree().UnregisterEvent(mHandler);
  registered = false;
}

void HasReceivedAnimationEvent::OnReset() {
  Unregister();
  eventReceived = false;
  eventKey = AnimationConfig::EVENT::NONE;
}
