/*
 * Counts pauses so that overlapping ones do not end each other early. A scale set during a pause
 * is only remembered, and the last Resume applies it.
 */
#include "game/framework/QFTimeScale.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"

#include <algorithm>

std::unique_ptr<QFTimeScale> QFTimeScale::mInstance;

QFTimeScale& QFTimeScale::instance() {
  if (!mInstance) {
    mInstance.reset(new QFTimeScale());
    static eng::ProcessResetHook processReset(&QFTimeScale::ResetInstance);
    processReset.Arm();
  }
  return *mInstance;
}

void QFTimeScale::ResetInstance() { mInstance.reset(); }

void QFTimeScale::Pause() {
  ++mPauseLockNum;
  eng::Time::SetTimeScale(0.0f);
}

void QFTimeScale::Resume() {
  // After two Pause calls, one Resume leaves 1 and time stays stopped; an extra Resume stays at 0.
  mPauseLockNum = std::max(0, mPauseLockNum - 1);
  if (mPauseLockNum == 0) eng::Time::SetTimeScale(mNormalTimeScale);
}

void QFTimeScale::SetTimeScale(float scale) {
  mNormalTimeScale = scale;
  if (mPauseLockNum == 0) eng::Time::SetTimeScale(scale);
}

void QFTimeScale::Clear() {
  eng::Time::SetTimeScale(mNormalTimeScale);
  mPauseLockNum = 0;
}
