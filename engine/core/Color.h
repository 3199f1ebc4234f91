/*
 * A plain four-float colour value, opaque white by default, with a few named colours and a
 * conversion from byte channels.
 */
#pragma once

#include <cstdint>

namespace eng {

// Linear colour with components in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Dividing by 255 maps the whole byte range onto [0, 1]: 0 gives 0, 51 gives 0.2 and 255 gives
    // 1.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace eng
