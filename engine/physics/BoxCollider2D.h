#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A rectangle of size (world units before scale) centred on the offset.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return mSize; }
  // Negative components are taken as their magnitude.
  void SetSize(Vector2 size);

  void AppendLocalPieces(std::vector<ShapePiece>& out) const override;

 protected:
  // Template fields: "size" [w, h].
  void ReadShapeFields(const PrefabFields& fields) override;

 private:
  Vector2 mSize{1.0f, 1.0f};
};

}  // namespace eng
