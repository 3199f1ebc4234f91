#pragma once

#include <algorithm>

namespace eng {

// A volume in 0..1; NaN and negative values are silence.
inline float ClampVolume(float value) {
  if (!(value > 0.0f)) return 0.0f;
  return std::min(value, 1.0f);
}

}  // namespace eng
