#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A circle of radius (world units before scale) centred on the offset; under
// an uneven scale the larger axis sets the radius.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return mRadius; }
  // A negative radius is taken as its magnitude.
  void SetRadius(float radius);

  void AppendLocalPieces(std::vector<ShapePiece>& out) const override;

 protected:
  // Template fields: "radius".
  void ReadShapeFields(const PrefabFields& fields) override;

 private:
  float mRadius = 0.5f;
};

}  // namespace eng
