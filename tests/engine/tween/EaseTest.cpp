/*
 * Checks the easing curves by sampling them. A parameterised test compares a table of curves with
 * known values at the start, a quarter, the middle and the end. The other tests check properties
 * instead: exact ends, clamped input, overshoot and symmetry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// One row of the table, with the expected results for t = 0.25 and t = 0.5. InQuad, for example,
// squares t and gives 0.0625 and 0.25.
struct EaseCase {
  const char* name;
  Ease ease;
  float atQuarter;
  float atHalf;
};

// Sets how far the Back curves overshoot. InBack at 0.5 is 2.70158 / 8 - 1.70158 / 4, about
// -0.088.
constexpr float BACK = 1.70158f;

// Reference values worked out by hand from each curve's formula.
const EaseCase EASE_CASES[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
    {"InQuart", Ease::InQuart, 0.00390625f, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.68359375f, 0.9375f},
    {"InSine", Ease::InSine, 1.0f - std::cos(std::numbers::pi_v<float> / 8.0f), 1.0f - std::sqrt(0.5f)},
    {"OutSine", Ease::OutSine, std::sin(std::numbers::pi_v<float> / 8.0f), std::sqrt(0.5f)},
    {"InOutSine", Ease::InOutSine, (1.0f - std::sqrt(0.5f)) / 2.0f, 0.5f},
    // Back dips below 0 (In) or overshoots past 1 (Out) on the way.
    {"InBack", Ease::InBack, (BACK + 1.0f) / 64.0f - BACK / 16.0f, (BACK + 1.0f) / 8.0f - BACK / 4.0f},
    {"OutBack", Ease::OutBack, 1.0f - (BACK + 1.0f) * 27.0f / 64.0f + BACK * 9.0f / 16.0f,
     1.0f - (BACK + 1.0f) / 8.0f + BACK / 4.0f},
    {"OutBounce", Ease::OutBounce, 7.5625f / 16.0f, 0.765625f},
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, MatchKnownValues) {
  const EaseCase& c = GetParam();
  // The ends are compared to within float rounding, the inner points with a wider tolerance.
  EXPECT_FLOAT_EQ(eng::EaseValue(c.ease, 0.0f), 0.0f);
  EXPECT_NEAR(eng::EaseValue(c.ease, 0.25f), c.atQuarter, 1e-4f);
  EXPECT_NEAR(eng::EaseValue(c.ease, 0.5f), c.atHalf, 1e-4f);
  EXPECT_FLOAT_EQ(eng::EaseValue(c.ease, 1.0f), 1.0f);
}

// The lambda names each case after its curve, so a failure shows the curve and not an index.
// GoogleTest needs these names to be unique, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EaseCurves, ::testing::ValuesIn(EASE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseTest, BackCurvesLeaveTheUnitRange) {
  // Only the input is clamped. Clamping the result as well would flatten these curves.
  EXPECT_LT(eng::EaseValue(Ease::InBack, 0.5f), 0.0f);
  EXPECT_GT(eng::EaseValue(Ease::OutBack, 0.5f), 1.0f);
  EXPECT_GT(eng::EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, EveryCurveIsPinnedAtBothEndsAndClampsItsInput) {
  // The loop relies on the enum values running without gaps from Linear to InOutBounce. A curve
  // placed outside that range would not be tested.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // The comparison is exact. An exponential curve that starts from a term like 2^-10 would be
    // off by about 0.001 and fail.
    EXPECT_EQ(eng::EaseValue(ease, 0.0f), 0.0f) << i;
    EXPECT_EQ(eng::EaseValue(ease, 1.0f), 1.0f) << i;
    EXPECT_EQ(eng::EaseValue(ease, -0.5f), 0.0f) << i;
    EXPECT_EQ(eng::EaseValue(ease, 1.5f), 1.0f) << i;
  }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutExpo,
                    Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
    // Each t is paired with 1 - t. InOutQuad gives 0.02 at 0.1 and 0.98 at 0.9, which add up to 1.
    for (float t : {0.1f, 0.3f, 0.45f}) {
      EXPECT_NEAR(eng::EaseValue(ease, t) + eng::EaseValue(ease, 1.0f - t), 1.0f, 1e-4f)
          << static_cast<int>(ease) << " at " << t;
    }
  }
}

}  // namespace
