#pragma once

namespace eng {

// Shape of a tween's progress over time. Every curve maps 0 to 0 and 1 to 1;
// the Back and Elastic ones leave [0, 1] on the way (overshoot).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased value of t; t is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

}  // namespace eng
