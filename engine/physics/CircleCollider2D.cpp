/*
 * Keeps a radius as a magnitude and hands it on as a single circle piece; the stored value stays
 * local, since ColliderGeometry::ToWorld applies the scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/res/PrefabFields.h"

#include <cmath>

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
  mRadius = std::abs(radius);
  MarkShapeChanged();
}

void CircleCollider2D::ReadShapeFields(const PrefabFields& fields) {
  if (fields.Has("radius")) SetRadius(fields.GetFloat("radius", mRadius));
}

void CircleCollider2D::AppendLocalPieces(std::vector<ShapePiece>& out) const {
  out.push_back(ColliderGeometry::Circle(offset(), mRadius));
}

}  // namespace eng
