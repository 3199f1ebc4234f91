#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

// A strip of straight segments through its points, width world units wide,
// in one colour. Points are world positions, or positions relative to its
// object (scale and turn ignored) when useWorldSpace is false.
//
// Template fields: "points" [x, y, x, y, ...], "width", "color", "useWorldSpace".
class LineRenderer final : public Renderer {
 public:
  const std::vector<Vector3>& points() const { return mPoints; }
  void SetPositions(std::vector<Vector3> points) { mPoints = std::move(points); }
  int positionCount() const { return static_cast<int>(mPoints.size()); }
  // Index outside the points: ignored.
  void SetPosition(int index, Vector3 point);
  float width() const { return mWidth; }
  void SetWidth(float width) { mWidth = width; }
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  bool useWorldSpace() const { return mUseWorldSpace; }
  void SetUseWorldSpace(bool world) { mUseWorldSpace = world; }

  Rect bounds() const override;

 protected:
  void ReadContentFields(const PrefabFields& fields) override;
  void Draw(RenderDevice& device, const Camera& camera) override;

 private:
  Vector2 WorldPoint(int index) const;

  std::vector<Vector3> mPoints;
  float mWidth = 0.1f;
  Color mColor = Color::white();
  bool mUseWorldSpace = true;
};

}  // namespace eng
