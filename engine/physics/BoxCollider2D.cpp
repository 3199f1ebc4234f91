/*
 * Keeps a rectangle's size as magnitudes and hands it on as a single four-cornered piece; setting
 * the size also tells the world its fixtures are stale.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/res/PrefabFields.h"

#include <cmath>

namespace eng {

void BoxCollider2D::SetSize(Vector2 size) {
  mSize = {std::abs(size.x), std::abs(size.y)};
  MarkShapeChanged();
}

void BoxCollider2D::ReadShapeFields(const PrefabFields& fields) {
  if (fields.Has("size")) SetSize(fields.GetVector2("size", mSize));
}

void BoxCollider2D::AppendLocalPieces(std::vector<ShapePiece>& out) const {
  out.push_back(ColliderGeometry::Box(offset(), mSize));
}

}  // namespace eng
