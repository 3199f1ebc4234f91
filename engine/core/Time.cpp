/*
 * Reads the world's FrameClock and picks the fixed or the frame values depending on whether a
 * fixed step is running. Times held in wider precision are narrowed to float on return.
 */
#include "engine/core/Time.h"

#include "engine/core/RuntimeState.h"

namespace eng {

namespace {
const FrameClock& Clock() { return World().clock(); }
}  // namespace

float Time::deltaTime() {
  const FrameClock& c = Clock();
  return c.inFixedStep ? FIXED_DELTA_TIME : c.deltaTime;
}

float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }

float Time::time() {
  const FrameClock& c = Clock();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}

float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }

float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }

double Time::realtimeSinceStartup() { return Clock().realtime; }

int Time::frameCount() { return Clock().frameCount; }

float Time::timeScale() { return Clock().timeScale; }

// NaN ends up as 0 as well, because it fails the comparison.
void Time::SetTimeScale(float scale) { World().clock().timeScale = scale > 0.0f ? scale : 0.0f; }

bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace eng
