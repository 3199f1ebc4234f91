#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace eng {

// A closed simple polygon through points (local space, before scale, shifted
// by the offset), in either winding. Concave outlines and outlines of more
// than 8 corners are cut into convex pieces; an outline that crosses itself
// keeps only the pieces that could be cut.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return mPoints; }
  void SetPoints(std::vector<Vector2> points);

  void AppendLocalPieces(std::vector<ShapePiece>& out) const override;

 protected:
  // Template fields: "points" [[x, y], ...].
  void ReadShapeFields(const PrefabFields& fields) override;

 private:
  std::vector<Vector2> mPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
