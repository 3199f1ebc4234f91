#pragma once

#include "engine/core/Random.h"

#include <deque>

namespace zs::test {

// A random source that hands out scripted values, in order, and fails the
// test loudly when asked for one it was not given (or for one outside the
// asked range).
class ScriptedRandom final : public eng::RandomSource {
 public:
  // Makes one, plugs it into eng::Random and returns it for scripting.
  static ScriptedRandom& Install();

  void QueueInt(int value) { mInts.push_back(value); }
  void QueueFloat(float value) { mFloats.push_back(value); }
  size_t pendingInts() const { return mInts.size(); }
  size_t pendingFloats() const { return mFloats.size(); }

  int Range(int min, int max) override;
  float Range(float min, float max) override;

 private:
  std::deque<int> mInts;
  std::deque<float> mFloats;
};

}  // namespace zs::test
