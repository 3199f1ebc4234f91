/*
 * Cuts shapes to the clip rectangle in y-up world space, then flips them to y-down screen space
 * and hands them to the render device. Rectangles go through Clip, which yields a smaller
 * rectangle, while fans are cut triangle by triangle with ClipSide. Clipping comes before ToScreen
 * because the clip is stored in world space.
 */
#include "engine/ui/UIPainter.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Sutherland-Hodgman against one side: keep points with sign * (p[axis] - edge) >= 0.
std::vector<Vector2> ClipSide(const std::vector<Vector2>& in, int axis, float edge, float sign) {
  std::vector<Vector2> out;
  if (in.empty()) return out;
  auto value = [axis](Vector2 p) { return axis == 0 ? p.x : p.y; };
  for (size_t i = 0; i < in.size(); ++i) {
    const Vector2 a = in[i];
    const Vector2 b = in[(i + 1) % in.size()];
    const float da = sign * (value(a) - edge);
    const float db = sign * (value(b) - edge);
    if (da >= 0.0f) out.push_back(a);
    if ((da >= 0.0f) != (db >= 0.0f)) {
      // The ends lie on different sides, so the divisor is never zero. From 2 to 10 with edge 4
      // and sign 1, da is -2 and db is 6; t is 0.25 and the new point lands on 4.
      const float t = da / (da - db);
      out.push_back(a + (b - a) * t);
    }
  }
  return out;
}

}  // namespace

bool UIPainter::Clip(const Rect& area, Rect& out) const {
  out = area;
  if (mClip) {
    const float x0 = std::max(area.xMin(), mClip->xMin());
    const float y0 = std::max(area.yMin(), mClip->yMin());
    const float x1 = std::min(area.xMax(), mClip->xMax());
    const float y1 = std::min(area.yMax(), mClip->yMax());
    // Rectangles that do not overlap give a negative size: 0..10 against a clip of 20..30 has
    // width -10, which the test below rejects.
    out = {x0, y0, x1 - x0, y1 - y0};
  }
  return out.width > 0.0f && out.height > 0.0f;
}

void UIPainter::FillRect(const Rect& area, Color color) {
  Rect r;
  if (color.a <= 0.0f || !Clip(area, r)) return;
  const Vector2 corners[4] = {ToScreen({r.xMin(), r.yMax()}), ToScreen({r.xMax(), r.yMax()}),
                              ToScreen({r.xMax(), r.yMin()}), ToScreen({r.xMin(), r.yMin()})};
  mDevice.FillPolygon(corners, color);
}

void UIPainter::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& src, const Rect& area, Color tint) {
  Rect r;
  if (!texture || tint.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f || !Clip(area, r)) return;
  // The same share of the source as of the area; source rows run top down.
  const float sx = src.width / area.width;
  const float sy = src.height / area.height;
  // Cutting the top of the area skips the first source rows. With 100 rows over a height of 50, sy
  // is 2, so losing 10 units at the top starts the source 20 rows lower.
  const Rect part{src.x + (r.xMin() - area.xMin()) * sx, src.y + (area.yMax() - r.yMax()) * sy, r.width * sx,
                  r.height * sy};
  const Vector2 center = ToScreen(r.center());
  mDevice.DrawTexture(texture, part, center, {r.width, r.height}, 0.0f, false, false, tint);
}

void UIPainter::FillFan(Vector2 center, std::span<const Vector2> rim, Color color) {
  if (color.a <= 0.0f || rim.size() < 2) return;
  // The last rim point is not joined to the first, so a closed shape must repeat its first point
  // at the end.
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    std::vector<Vector2> triangle{center, rim[i], rim[i + 1]};
    if (mClip) {
      triangle = ClipSide(triangle, 0, mClip->xMin(), 1.0f);
      triangle = ClipSide(triangle, 0, mClip->xMax(), -1.0f);
      triangle = ClipSide(triangle, 1, mClip->yMin(), 1.0f);
      triangle = ClipSide(triangle, 1, mClip->yMax(), -1.0f);
    }
    // A triangle wholly outside one side comes back empty; one that is cut may have more than
    // three corners.
    if (triangle.size() < 3) continue;
    for (Vector2& p : triangle) p = ToScreen(p);
    mDevice.FillPolygon(triangle, color);
  }
}

void UIPainter::DrawOutline(const Rect& area, Color color) {
  Rect r;
  if (color.a <= 0.0f || !Clip(area, r)) return;
  // The right and bottom edges move in by one pixel so the line falls inside the area: a width of
  // 10 from x 0 ends at 9. A clipped area is outlined along the cut.
  const Vector2 corners[4] = {ToScreen({r.xMin(), r.yMax()}), ToScreen({r.xMax() - 1.0f, r.yMax()}),
                              ToScreen({r.xMax() - 1.0f, r.yMin() + 1.0f}), ToScreen({r.xMin(), r.yMin() + 1.0f})};
  mDevice.DrawPolyline(corners, true, color);
}

void UIPainter::DrawLabel(std::string_view text, const Rect& area, Color color) {
  Rect r;
  // Any cut at all drops the label, since the device fits the text to a size and would shrink it
  // rather than crop it.
  if (!Clip(area, r) || r.width < area.width || r.height < area.height) return;
  mDevice.DrawLabel(text, ToScreen(area.center()), {area.width - 4.0f, area.height - 4.0f}, color);
}

}  // namespace eng
