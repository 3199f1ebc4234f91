/*
 * Turns a hit event into a flag that OnUpdate reads. An id of 0 means that a handler is not
 * registered; handlers stay across runs until the quit event, completion or a reset removes them.
 */
#include "game/actors/tasks/BeatenThenBreak.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/actors/BDConfig.h"
#include "game/data/rules/HitInfoData.h"

#include <memory>

using eng::bt::TaskStatus;

void BeatenThenBreak::OnStart() {
  // After a hit at 10.0 s, a start at 10.1 s keeps the flag and a start at 10.3 s clears it.
  if (eng::Time::time() - mLastReceiveBeatenTime > REMEMBER_HIT_SECONDS) mIsReceiveBeaten = false;
  // Registered once: a restart while still listening does not add a second handler.
  if (mHitHandler == 0) {
    mHitHandler = tree().RegisterEvent<std::shared_ptr<HitInfoData>>(
        BDConfig::Name(BDConfig::EVENT::RECEIVE_HIT_INFO), [this](const std::shared_ptr<HitInfoData>& hit) {
          if (!hit || hit->attackValue <= 0) return;
          eng::Log::Info("Receive hit info during search");
          mIsReceiveBeaten = true;
          mLastReceiveBeatenTime = eng::Time::time();
          // One damaging hit is enough; the zeroed id lets the next OnStart listen again.
          tree().UnregisterEvent(mHitHandler);
          mHitHandler = 0;
        });
  }
  if (mQuitHandler == 0) {
    mQuitHandler = tree().RegisterEvent<>(BDConfig::Name(BDConfig::EVENT::SEARCH_COMMAND_QUIT),
                                          [this] { StopListening(); });
  }
}

TaskStatus BeatenThenBreak::OnUpdate() { return mIsReceiveBeaten ? TaskStatus::Failure : TaskStatus::Success; }

// The flag and the hit time are left alone, so a recent hit still counts at the next start.
void BeatenThenBreak::StopListening() {
  if (mHitHandler != 0) tree().UnregisterEvent(mHitHandler);
  if (mQuitHandler != 0) tree().UnregisterEvent(mQuitHandler);
  mHitHandler = 0;
  mQuitHandler = 0;
}
