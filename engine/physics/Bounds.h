#pragma once

#include "engine/core/Vector3.h"

namespace eng {

// An axis-aligned box in world units: a collider's extent in the plane. z of
// the centre is its object's depth; the size has no depth.
struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Vector3 extents() const { return size * 0.5f; }
  constexpr Vector3 min() const { return center - extents(); }
  constexpr Vector3 max() const { return center + extents(); }
  // In the plane: x and y only, edges included.
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
};

}  // namespace eng
