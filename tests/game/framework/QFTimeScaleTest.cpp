/*
 * Drives the time scale singleton through tables of short call sequences and compares the pause
 * count and the engine's scale after each call. The rule under test is that the engine stands at 0
 * while at least one pause is held, and returns to the normal scale when the last one is released.
 * A separate test covers resetting the singleton.
 */
#include "game/framework/QFTimeScale.h"

#include "engine/core/Time.h"
#include "tests/game/framework/FrameworkTest.h"

#include <string>
#include <vector>

namespace {

// One call and what must hold after it.
struct Step {
  char op;  // 'p' Pause, 'r' Resume, 's' SetTimeScale(value), 'c' Clear
  // Read for 's' only; the other rows carry 0 as a filler.
  float value;
  int pauses;
  // Expected scale of the engine, not the normal scale that is kept aside during a pause.
  float scale;
};

struct TimeScaleCase {
  const char* label;
  std::vector<Step> steps;
};

class QFTimeScaleTest : public FrameworkTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(QFTimeScaleTest, CountsPausesAndSetsTheEngineScale) {
  QFTimeScale& timeScale = QFTimeScale::instance();
  int index = 0;
  for (const Step& step : GetParam().steps) {
    switch (step.op) {
      case 'p': timeScale.Pause(); break;
      case 'r': timeScale.Resume(); break;
      case 's': timeScale.SetTimeScale(step.value); break;
      case 'c': timeScale.Clear(); break;
    }
    EXPECT_EQ(timeScale.GetPauseLockNum(), step.pauses) << "after step " << index;
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), step.scale) << "after step " << index;
    ++index;
  }
}

// In the third case a pause puts the engine at 0, setting 2 leaves it there, and the resume brings
// 2. The next pause and resume end at 2 again, so the value is kept. In the last case the extra
// resume after Clear must leave the count at 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    Table, QFTimeScaleTest,
    ::testing::Values(
        TimeScaleCase{"ResumeWithoutPause", {{'r', 0, 0, 1}, {'r', 0, 0, 1}}},
        TimeScaleCase{"TwoPausesNeedTwoResumes", {{'p', 0, 1, 0}, {'p', 0, 2, 0}, {'r', 0, 1, 0}, {'r', 0, 0, 1}}},
        TimeScaleCase{"ScaleSetWhilePausedWaitsForLastResume",
                      {{'p', 0, 1, 0}, {'s', 2, 1, 0}, {'r', 0, 0, 2}, {'p', 0, 1, 0}, {'r', 0, 0, 2}}},
        TimeScaleCase{"ScaleSetWhileRunningAppliesAtOnce", {{'s', 0.5f, 0, 0.5f}, {'p', 0, 1, 0}, {'r', 0, 0, 0.5f}}},
        TimeScaleCase{"ClearReleasesEveryPause",
                      {{'p', 0, 1, 0}, {'p', 0, 2, 0}, {'p', 0, 3, 0}, {'c', 0, 0, 1}, {'r', 0, 0, 1}}}),
    [](const ::testing::TestParamInfo<TimeScaleCase>& info) { return std::string(info.param.label); });

class QFTimeScaleSingletonTest : public FrameworkTest {};

TEST_F(QFTimeScaleSingletonTest, ResetInstanceStandsForANewProcess) {
  QFTimeScale::instance().Pause();
  QFTimeScale::instance().SetTimeScale(3);
  // Drops both the held pause and the normal scale of 3. The checks fetch instance() anew instead
  // of using a reference from before the reset.
  QFTimeScale::ResetInstance();
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0);
  EXPECT_FLOAT_EQ(QFTimeScale::instance().GetNormalTimeScale(), 1.0f);
}

}  // namespace
