/*
 * Supplies the 2D float arithmetic that Vector3 converts from and to. Plain operators return new
 * values, while the compound ones change the vector in place. The operators check nothing, so
 * dividing by zero gives infinities or NaN.
 */
#pragma once

#include <cmath>

namespace eng {

// A 2D vector in world units (1 unit = 100 pixels of a sprite at the default density).
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, without tolerance, so results that differ only by rounding count as unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; compare it with a squared distance.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // (3, 4) has length 5 and gives (0.6, 0.8). Lengths up to 1e-5 give zero instead of a division
  // by almost nothing.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace eng
