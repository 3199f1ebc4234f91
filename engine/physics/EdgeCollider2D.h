#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace eng {

// An open line through points (local space, before scale, shifted by the
// offset). Solid from both sides; it has no inside, so it never contains a
// point or a ray's origin.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return mPoints; }
  // Fewer than two points make no shape.
  void SetPoints(std::vector<Vector2> points);
  int edgeCount() const { return mPoints.size() < 2 ? 0 : static_cast<int>(mPoints.size()) - 1; }

  void AppendLocalPieces(std::vector<ShapePiece>& out) const override;

 protected:
  // Template fields: "points" [[x, y], ...].
  void ReadShapeFields(const PrefabFields& fields) override;

 private:
  std::vector<Vector2> mPoints{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace eng
