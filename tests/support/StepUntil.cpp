/*
 * Steps the engine until a condition holds or real time runs out.
 */
#include "tests/support/StepUntil.h"

#include "engine/core/Runtime.h"

#include <chrono>
#include <thread>

namespace zs::test {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr auto PAUSE = std::chrono::milliseconds(2);

}  // namespace

bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(maxSeconds));
  // The condition is tested before the deadline, so one that already holds succeeds even with
  // maxSeconds of 0, and one met by the last step still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    eng::Runtime::instance().Step(FRAME_SECONDS);
    std::this_thread::sleep_for(PAUSE);
  }
  return true;
}

}  // namespace zs::test
