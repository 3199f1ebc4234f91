/*
 * Keeps the outline uncut and marks the shape changed whenever it is replaced; cutting waits until
 * AppendLocalPieces is called.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  mPoints = std::move(points);
  MarkShapeChanged();
}

void PolygonCollider2D::ReadShapeFields(const PrefabFields& fields) {
  SetPoints(ReadPoints(fields, "points", mPoints));
}

void PolygonCollider2D::AppendLocalPieces(std::vector<ShapePiece>& out) const {
  ColliderGeometry::AppendPolygon(mPoints, offset(), out);
}

}  // namespace eng
