/*
 * Waits on a flag: OnStart registers the handler that sets it, OnUpdate polls it, and Unregister
 * removes the handler.
 */
#include "game/actors/tasks/AnimationWaitForEventBD.h"

#include "engine/bt/BehaviorTree.h"

using eng::bt::TaskStatus;

void AnimationWaitForEventBD::OnStart() {
  if (mIsRegistered) return;
  mHandler = tree().RegisterEvent<>(AnimationConfig::Name(eventKey), [this] { mIsReceivedEvent = true; });
  mIsRegistered = true;
  // Cleared only with a new registration, so a start while still listening keeps an event already
  // received.
  mIsReceivedEvent = false;
}

TaskStatus AnimationWaitForEventBD::OnUpdate() {
  return mIsReceivedEvent ? TaskStatus::Success : TaskStatus::Running;
}

void AnimationWaitForEventBD::Unregister() {
  if (!mIsRegistered) return;
  tree().UnregisterEvent(mHandler);
  mIsRegistered = false;
}

void AnimationWaitForEventBD::OnReset() {
  Unregister();
  eventKey = AnimationConfig::EVENT::NONE;
}
