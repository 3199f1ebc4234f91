#pragma once

#include "engine/core/Vector2.h"

#include <array>
#include <vector>

namespace eng {

class Transform;

// One convex piece of a collider's shape: what the solver takes as one fixture.
struct ShapePiece {
  enum class Kind { Polygon, Circle, Edge };
  static constexpr int MAX_POINTS = 8;  // the solver's limit for a convex polygon

  Kind kind = Kind::Polygon;
  int count = 0;  // polygon corners (counter-clockwise), 2 for an edge, 1 (the centre) for a circle
  std::array<Vector2, MAX_POINTS> points{};
  float radius = 0.0f;  // circles only
};

// Shape arithmetic shared by the colliders and the physics world. Pieces are
// made in a collider's local space, taken to world space through its
// transform (position, rotation, scale, mirroring), then into the frame of
// the body that carries them.
class ColliderGeometry {
 public:
  // Shortest edge or radius the solver is given, in world units; thinner
  // pieces are dropped rather than handed to it.
  static constexpr float MIN_LENGTH = 0.005f;

  static ShapePiece Box(Vector2 centre, Vector2 size);
  static ShapePiece Circle(Vector2 centre, float radius);
  static ShapePiece Edge(Vector2 a, Vector2 b);
  // A simple polygon (either winding, open or closed) as convex pieces: one
  // piece when it is convex with at most 8 corners, else triangles. Nothing
  // for fewer than three distinct corners or no area.
  static void AppendPolygon(const std::vector<Vector2>& points, Vector2 offset, std::vector<ShapePiece>& out);

  // Local pieces of t's object to world space.
  static void ToWorld(const Transform& t, std::vector<ShapePiece>& pieces);
  // World pieces into the frame at position turned by angle (radians).
  static void ToFrame(Vector2 position, float angleRadians, std::vector<ShapePiece>& pieces);
  // Drops what the solver cannot take (non-finite, too small, no area) and
  // turns polygons into their convex hull, counter-clockwise.
  static void Sanitize(std::vector<ShapePiece>& pieces);

  // Same kinds and point counts, piece by piece.
  static bool SameLayout(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b);
  // Same layout and every value within tolerance.
  static bool Same(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b, float tolerance);
  // Axis-aligned extent of the pieces; false when there are none.
  static bool Extent(const std::vector<ShapePiece>& pieces, Vector2& min, Vector2& max);
};

}  // namespace eng
