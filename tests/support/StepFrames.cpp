/*
 * Advances the engine by a fixed number of equal steps, with no real waiting.
 */
#include "tests/support/StepFrames.h"

#include "engine/core/Runtime.h"

namespace zs::test {

void StepFrames(int n, double dt) {
  for (int i = 0; i < n; ++i) eng::Runtime::instance().Step(dt);
}

}  // namespace zs::test
