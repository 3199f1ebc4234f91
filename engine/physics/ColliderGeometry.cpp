/*
 * Cuts outlines into convex pieces, then moves, cleans, compares and measures such pieces. Nothing
 * is stored between calls: the functions return a piece, append to a list or rewrite one in place.
 * ToWorld may mirror corners into clockwise order or shrink a piece below the minimum, so Sanitize
 * has to run after it to restore what the solver expects.
 */
#include "engine/physics/ColliderGeometry.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// 0.005 squared, 0.000025 square units; also used as the bound under which a corner's cross
// product counts as flat.
constexpr float MIN_AREA = ColliderGeometry::MIN_LENGTH * ColliderGeometry::MIN_LENGTH;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise corners. For (0, 0), (1, 0), (1, 1) the cross
// products are 0, 1 and 0, giving 0.5; the reverse order gives -0.5.
float SignedArea(const std::vector<Vector2>& p) {
  float twice = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) twice += Cross(p[i], p[(i + 1) % p.size()]);
  return twice * 0.5f;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Looks for a right turn at each corner, which is meaningful for a simple counter-clockwise
// outline. Flat corners pass.
bool IsConvex(const std::vector<Vector2>& ccw) {
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = ccw[i], b = ccw[(i + 1) % n], c = ccw[(i + 2) % n];
    if (Cross(b - a, c - b) < 0.0f) return false;
  }
  return true;
}

// Strictly inside or on the edges of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

ShapePiece Polygon(std::initializer_list<Vector2> corners) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Polygon;
  for (Vector2 v : corners) piece.points[static_cast<size_t>(piece.count++)] = v;
  return piece;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
void Triangulate(std::vector<Vector2> p, std::vector<ShapePiece>& out) {
  // The ring of corners still to be cut, as indices into p. Each pass of the loop removes one or
  // returns, so it ends. Example: (0, 0), (4, 0), (1, 1), (0, 4). The first corner is no ear
  // because (1, 1) lies in its triangle; the second is, giving (0, 0), (4, 0), (1, 1) and leaving
  // the other triangle for the end.
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    const size_t m = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      Vector2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
      if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
        if (InTriangle(p[idx[j]], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back(Polygon({a, b, c}));
      // Shifts the positions after i, so the scan stops here and the outer loop starts afresh with
      // a new m.
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (clipped) continue;
    // No ear: flat corners left over, or the outline crosses itself. Drop a
    // flat corner and go on; with none, what is left cannot be cut.
    bool dropped = false;
    for (size_t i = 0; i < m && !dropped; ++i) {
      Vector2 a = p[idx[(i + m - 1) % m]], b = p[idx[i]], c = p[idx[(i + 1) % m]];
      if (std::abs(Cross(b - a, c - b)) <= MIN_AREA) {
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    }
    // Triangles already cut stay in out; the rest of the outline is left without a shape.
    if (!dropped) return;
  }
  if (idx.size() == 3) out.push_back(Polygon({p[idx[0]], p[idx[1]], p[idx[2]]}));
}

// Convex hull (monotone chain), counter-clockwise, without flat corners.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
  // Sorted by x, then y, so that one sweep to the right builds the lower chain and one back to the
  // left the upper.
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vector2> h(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i];
  }
  // t keeps the upper chain from popping corners of the finished lower one.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i - 1];
  }
  // The way back ends on the starting point, so the last entry repeats the first and is cut off.
  h.resize(k - 1);
  return h;
}

// Welds close corners, whether neighbours or not, then rebuilds the outline as a hull, which also
// undoes the clockwise order left by mirroring. The piece is written only on success.
bool SanitizePolygon(ShapePiece& piece) {
  std::vector<Vector2> welded;
  for (int i = 0; i < piece.count; ++i) {
    Vector2 v = piece.points[static_cast<size_t>(i)];
    if (!Finite(v)) return false;
    bool near = std::any_of(welded.begin(), welded.end(), [&](Vector2 w) {
      return (w - v).sqrMagnitude() < ColliderGeometry::MIN_LENGTH * ColliderGeometry::MIN_LENGTH;
    });
    if (!near) welded.push_back(v);
  }
  if (welded.size() < 3) return false;
  std::vector<Vector2> hull = Hull(std::move(welded));
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(ShapePiece::MAX_POINTS)) return false;
  // Catches slivers whose corners are far enough apart to survive welding: (0, 0), (0.01, 0),
  // (0.005, 0.004) has an area of 0.00002 and is refused.
  if (SignedArea(hull) < MIN_AREA) return false;
  piece.count = static_cast<int>(hull.size());
  std::copy(hull.begin(), hull.end(), piece.points.begin());
  return true;
}

}  // namespace

// Corners run counter-clockwise from the lower left: size (2, 1) about the origin gives (-1,
// -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
ShapePiece ColliderGeometry::Box(Vector2 centre, Vector2 size) {
  const Vector2 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  return Polygon({centre + Vector2{-h.x, -h.y}, centre + Vector2{h.x, -h.y}, centre + Vector2{h.x, h.y},
                  centre + Vector2{-h.x, h.y}});
}

ShapePiece ColliderGeometry::Circle(Vector2 centre, float radius) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Circle;
  piece.count = 1;
  piece.points[0] = centre;
  piece.radius = std::abs(radius);
  return piece;
}

ShapePiece ColliderGeometry::Edge(Vector2 a, Vector2 b) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Edge;
  piece.count = 2;
  piece.points[0] = a;
  piece.points[1] = b;
  return piece;
}

void ColliderGeometry::AppendPolygon(const std::vector<Vector2>& points, Vector2 offset, std::vector<ShapePiece>& out) {
  std::vector<Vector2> p;
  p.reserve(points.size());
  for (Vector2 v : points) {
    Vector2 q = v + offset;
    // One non-finite corner discards the whole outline, before anything has been appended.
    if (!Finite(q)) return;
    if (!p.empty() && (q - p.back()).sqrMagnitude() < MIN_LENGTH * MIN_LENGTH) continue;
    p.push_back(q);
  }
  while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() < MIN_LENGTH * MIN_LENGTH) p.pop_back();
  if (p.size() < 3) return;
  const float area = SignedArea(p);
  if (std::abs(area) < MIN_AREA) return;
  // Must come before the convexity test and the ear clipping, since both read a left turn as
  // convex.
  if (area < 0.0f) std::reverse(p.begin(), p.end());
  if (!IsConvex(p)) {
    Triangulate(std::move(p), out);
    return;
  }
  // Convex: fans from the first corner, as few pieces as the corner limit allows.
  for (size_t start = 1; start + 1 < p.size();) {
    // Each fan piece holds the first corner plus up to seven more. With 10 corners, start 1 gives
    // end 7, a piece of 8 corners; start 7 gives end 9, a piece of 4.
    const size_t end = std::min(start + ShapePiece::MAX_POINTS - 2, p.size() - 1);
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.points[0] = p[0];
    piece.count = 1;
    for (size_t i = start; i <= end; ++i) piece.points[static_cast<size_t>(piece.count++)] = p[i];
    out.push_back(piece);
    // The next piece begins on the corner this one ended with, so they share an edge and leave no
    // gap.
    start = end;
  }
}

void ColliderGeometry::ToWorld(const Transform& t, std::vector<ShapePiece>& pieces) {
  if (pieces.empty()) return;
  // The object's affine map from three points: origin and the two axes.
  const Vector2 o = t.TransformPoint(Vector3::zero()).xy();
  const Vector2 ax = t.TransformPoint(Vector3{1.0f, 0.0f, 0.0f}).xy() - o;
  const Vector2 ay = t.TransformPoint(Vector3{0.0f, 1.0f, 0.0f}).xy() - o;
  // A circle stays a circle, so the longer axis decides: under scale (2, 3) a radius of 0.5
  // becomes 1.5.
  const float radiusScale = std::max(ax.magnitude(), ay.magnitude());
  for (ShapePiece& piece : pieces) {
    for (int i = 0; i < piece.count; ++i) {
      Vector2& v = piece.points[static_cast<size_t>(i)];
      v = o + ax * v.x + ay * v.y;
    }
    piece.radius *= radiusScale;
  }
}

// Shifts to the position, then turns by the negative angle. With position (1, 0) and a quarter
// turn, (1, 2) becomes (0, 2) and then (2, 0). Lengths are kept, so radii need no change.
void ColliderGeometry::ToFrame(Vector2 position, float angleRadians, std::vector<ShapePiece>& pieces) {
  const float c = std::cos(angleRadians);
  const float s = std::sin(angleRadians);
  for (ShapePiece& piece : pieces) {
    for (int i = 0; i < piece.count; ++i) {
      Vector2& v = piece.points[static_cast<size_t>(i)];
      const Vector2 d = v - position;
      v = {c * d.x + s * d.y, -s * d.x + c * d.y};
    }
  }
}

void ColliderGeometry::Sanitize(std::vector<ShapePiece>& pieces) {
  std::erase_if(pieces, [](ShapePiece& piece) {
    switch (piece.kind) {
      case ShapePiece::Kind::Polygon:
        return !SanitizePolygon(piece);
      case ShapePiece::Kind::Circle:
        // Finiteness is tested separately because a NaN radius would slip through the less-than
        // test.
        return !Finite(piece.points[0]) || !std::isfinite(piece.radius) || piece.radius < MIN_LENGTH;
      case ShapePiece::Kind::Edge:
        return !Finite(piece.points[0]) || !Finite(piece.points[1]) ||
               (piece.points[1] - piece.points[0]).magnitude() < MIN_LENGTH;
    }
    return true;
  });
}

bool ColliderGeometry::SameLayout(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].count != b[i].count) return false;
  }
  return true;
}

bool ColliderGeometry::Same(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b, float tolerance) {
  // Must come first: the loops below index b by the sizes and counts of a.
  if (!SameLayout(a, b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].radius - b[i].radius) > tolerance) return false;
    for (int j = 0; j < a[i].count; ++j) {
      const Vector2 d = a[i].points[static_cast<size_t>(j)] - b[i].points[static_cast<size_t>(j)];
      if (std::abs(d.x) > tolerance || std::abs(d.y) > tolerance) return false;
    }
  }
  return true;
}

// Leaves min and max untouched when it returns false. Each point is widened by the radius, which
// is zero for polygons and edges; a circle at (1, 2) of radius 0.5 spans (0.5, 1.5) to (1.5, 2.5).
bool ColliderGeometry::Extent(const std::vector<ShapePiece>& pieces, Vector2& min, Vector2& max) {
  bool any = false;
  for (const ShapePiece& piece : pieces) {
    for (int i = 0; i < piece.count; ++i) {
      const Vector2 v = piece.points[static_cast<size_t>(i)];
      const Vector2 lo{v.x - piece.radius, v.y - piece.radius};
      const Vector2 hi{v.x + piece.radius, v.y + piece.radius};
      if (!any) {
        min = lo;
        max = hi;
        any = true;
      } else {
        min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
        max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
      }
    }
  }
  return any;
}

}  // namespace eng
