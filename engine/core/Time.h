#pragma once

namespace eng {

// Frame clocks, in seconds. Scaled time stands still at timeScale 0; unscaled
// and real time go on. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static constexpr float FIXED_DELTA_TIME = 0.02f;
  // Longest scaled frame: a long stall is not passed on as one huge step.
  static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();          // scaled seconds since start
  static float unscaledTime();  // unscaled seconds since start
  static float fixedDeltaTime() { return FIXED_DELTA_TIME; }
  static float fixedTime();     // scaled time of the current fixed step
  static double realtimeSinceStartup();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static bool inFixedTimeStep();
};

}  // namespace eng
