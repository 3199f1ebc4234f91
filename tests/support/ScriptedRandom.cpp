/*
 * Replaces the engine's random source with queues of values chosen by the test. Ints and floats
 * have separate queues, so order is kept within each kind but not between them.
 */
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>

namespace zs::test {

ScriptedRandom& ScriptedRandom::Install() {
  auto owned = std::make_unique<ScriptedRandom>();
  // Taken before the move: ownership goes to eng::Random, and the reference is good only as long
  // as the source stays installed.
  ScriptedRandom& ref = *owned;
  eng::Random::SetSource(std::move(owned));
  return ref;
}

int ScriptedRandom::Range(int min, int max) {
  if (mInts.empty()) {
    ADD_FAILURE() << "ScriptedRandom: Range(" << min << ", " << max << ") asked for an int, none is queued";
    // The failure is recorded without stopping, so the caller still gets a number within its
    // range.
    return min;
  }
  int value = mInts.front();
  mInts.pop_front();
  // The upper bound is excluded for ints: Range(0, 3) accepts 0 to 2 and reports 3, yet still
  // returns it. The float version accepts its upper bound.
  if (value < min || value >= max) {
    ADD_FAILURE() << "ScriptedRandom: queued int " << value << " is outside [" << min << ", " << max << ")";
  }
  return value;
}

float ScriptedRandom::Range(float min, float max) {
  if (mFloats.empty()) {
    ADD_FAILURE() << "ScriptedRandom: Range(" << min << ", " << max << ") asked for a float, none is queued";
    return min;
  }
  float value = mFloats.front();
  mFloats.pop_front();
  if (value < min || value > max) {
    ADD_FAILURE() << "ScriptedRandom: queued float " << value << " is outside [" << min << ", " << max << "]";
  }
  return value;
}

}  // namespace zs::test
