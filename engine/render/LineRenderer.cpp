/*
 * Turns a list of points into filled quads, one per segment, and works out the box around them.
 * Drawing and bounds both go through WorldPoint, so they agree on where a point lies. The z of a
 * point plays no part in either.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>
#include <cmath>

namespace eng {

void LineRenderer::SetPosition(int index, Vector3 point) {
  if (index < 0 || index >= positionCount()) return;
  mPoints[static_cast<size_t>(index)] = point;
}

// Does not check index: callers must stay within 0 and positionCount() - 1.
Vector2 LineRenderer::WorldPoint(int index) const {
  Vector3 p = mPoints[static_cast<size_t>(index)];
  if (!mUseWorldSpace) p = p + transform().position();
  return {p.x, p.y};
}

Rect LineRenderer::bounds() const {
  if (mPoints.empty()) {
    const Vector3 at = transform().position();
    return {at.x, at.y, 0.0f, 0.0f};
  }
  Vector2 lo = WorldPoint(0);
  Vector2 hi = lo;
  for (int i = 1; i < positionCount(); ++i) {
    const Vector2 p = WorldPoint(i);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Half the width pads each side: points at x 0 and 10 with width 2 give a box from x -1, 12
  // wide.
  const float half = mWidth * 0.5f;
  return {lo.x - half, lo.y - half, hi.x - lo.x + mWidth, hi.y - lo.y + mWidth};
}

void LineRenderer::Draw(RenderDevice& device, const Camera& camera) {
  if (positionCount() < 2 || mWidth <= 0.0f) return;
  const float half = mWidth * 0.5f * camera.pixelsPerUnit();
  for (int i = 0; i + 1 < positionCount(); ++i) {
    const Vector2 a = WorldPoint(i);
    const Vector2 b = WorldPoint(i + 1);
    const Vector3 sa = camera.WorldToScreenPoint({a.x, a.y, 0.0f});
    const Vector3 sb = camera.WorldToScreenPoint({b.x, b.y, 0.0f});
    const float dx = sb.x - sa.x;
    const float dy = sb.y - sa.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) continue;
    // The segment's direction turned a quarter and scaled to half the width in pixels. From (0, 0)
    // to (10, 0) with half 2 this is (0, 2). Zero-length segments were skipped above, so the
    // division holds.
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    const Vector2 quad[4] = {{sa.x + nx, sa.y + ny}, {sb.x + nx, sb.y + ny}, {sb.x - nx, sb.y - ny},
                             {sa.x - nx, sa.y - ny}};
    device.FillPolygon(quad, mColor);
  }
}

void LineRenderer::ReadContentFields(const PrefabFields& fields) {
  mWidth = fields.GetFloat("width", mWidth);
  mColor = fields.GetColor("color", mColor);
  mUseWorldSpace = fields.GetBool("useWorldSpace", mUseWorldSpace);
  if (!fields.Has("points")) return;
  const std::vector<float> flat = fields.GetFloats("points");
  std::vector<Vector3> points;
  // Takes numbers in pairs, so an odd last one is dropped: five numbers give two points.
  for (size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i], flat[i + 1], 0.0f});
  mPoints = std::move(points);
}

}  // namespace eng
