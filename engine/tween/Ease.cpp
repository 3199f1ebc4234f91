/*
 * Turns a tween's progress into an eased value by one formula per curve. EaseValue clamps t,
 * returns both ends unchanged and switches on the curve; bounce and elastic share helpers written
 * in the Out form. Their In form is 1 - Out(1 - t), and InOut is a half-size In followed by a
 * half-size Out, meeting at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Overshoot of the Back curves: about 10% past the end.
constexpr float BACK = 1.70158f;
// Each half of InOutBack is drawn at half height, so it needs a larger constant, about 2.595, for
// a similar overshoot.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas of equal steepness. n is d squared, so the first reaches 1 exactly at t = 1/d;
// the others dip to 0.75, 0.9375 and 0.984375 and are back at 1 where they meet.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(float t) {
  // Out elastic: a decaying sine that settles on 1.
  constexpr float c = 2.0f * PI / 3.0f;
  // The 0.75 shift makes the sine -1 at t = 0, so the result starts at 0. At t = 1 it is still
  // about 0.0005 above 1.
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Curves with a jump-free formula that is still off by a hair at the ends
  // (exponentials, elastics) are pinned there.
  if (t == 0.0f || t == 1.0f) return t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    // The second half is the first one turned around: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    // Dips to about -0.1 near t = 0.42 before rising to 1.
    case Ease::InBack: return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
      }
      float u = 2.0f * t - 2.0f;
      return (u * u * ((BACK_IN_OUT + 1.0f) * u + BACK_IN_OUT) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: return 1.0f - Elastic(1.0f - t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::InOutElastic:
      return t < 0.5f ? (1.0f - Elastic(1.0f - 2.0f * t)) / 2.0f : (1.0f + Elastic(2.0f * t - 1.0f)) / 2.0f;
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace eng
