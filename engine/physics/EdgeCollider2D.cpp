/*
 * Builds the collider's shape as a chain of separate edges between neighbouring points.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace eng {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  mPoints = std::move(points);
  MarkShapeChanged();
}

void EdgeCollider2D::ReadShapeFields(const PrefabFields& fields) {
  SetPoints(ReadPoints(fields, "points", mPoints));
}

void EdgeCollider2D::AppendLocalPieces(std::vector<ShapePiece>& out) const {
  // Three points give edges 0-1 and 1-2; one or none gives nothing.
  for (size_t i = 1; i < mPoints.size(); ++i) {
    out.push_back(ColliderGeometry::Edge(mPoints[i - 1] + offset(), mPoints[i] + offset()));
  }
}

}  // namespace eng
