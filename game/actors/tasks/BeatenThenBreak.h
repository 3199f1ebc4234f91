#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/EventTable.h"

// Success until the actor takes a damaging hit (a miss does not count), then
// Failure, so that a branch such as the search can be broken off. A hit in
// the last 0.2 s before a start still counts. SEARCH_COMMAND_QUIT ends the
// listening.
class BeatenThenBreak : public eng::bt::Conditional {
 public:
  static constexpr float REMEMBER_HIT_SECONDS = 0.2f;

  bool mIsReceiveBeaten = false;
  float mLastReceiveBeatenTime = -1.0e9f;  // game time

  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnBehaviorComplete() override { StopListening(); }
  void OnReset() override { StopListening(); }

 private:
  void StopListening();
  eng::bt::EventHandlerId mHitHandler = 0;
  eng::bt::EventHandlerId mQuitHandler = 0;
};
