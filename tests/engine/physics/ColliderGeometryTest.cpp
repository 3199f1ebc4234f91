/*
 * Checks the geometry that prepares collider shapes for the solver: cutting outlines into convex
 * pieces, dropping unusable pieces, moving pieces into another frame and comparing them. It works
 * on plain ShapePiece values, with no runtime or world. Two helpers carry the polygon checks: one
 * measures signed area, the other tests shape and winding, and together they show that the pieces
 * are valid and add up to the outline.
 */
#include "engine/physics/ColliderGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zs::test::physics {

namespace {

using eng::ColliderGeometry;
using eng::ShapePiece;
using eng::Vector2;

// Shoelace formula: the cross products of neighbouring corners add up to twice the area. The sign
// follows the winding, so a clockwise piece counts as negative and would spoil a total.
float Area(const ShapePiece& p) {
  float twice = 0.0f;
  for (int i = 0; i < p.count; ++i) {
    const Vector2 a = p.points[static_cast<size_t>(i)];
    const Vector2 b = p.points[static_cast<size_t>((i + 1) % p.count)];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice * 0.5f;
}

// Takes the cross product of each pair of edges that meet at a corner; a negative one is a right
// turn, which means a dent or clockwise winding. Zero passes, so corners on a straight line are
// allowed.
bool ConvexCounterClockwise(const ShapePiece& p) {
  for (int i = 0; i < p.count; ++i) {
    const Vector2 a = p.points[static_cast<size_t>(i)];
    const Vector2 b = p.points[static_cast<size_t>((i + 1) % p.count)];
    const Vector2 c = p.points[static_cast<size_t>((i + 2) % p.count)];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0.0f) return false;
  }
  return true;
}

// One outline and what it should become. An area of 0 marks an outline that must yield no pieces
// at all, and the piece count is then ignored.
struct PolygonCase {
  const char* label;
  std::vector<Vector2> points;
  float area;       // of the outline
  size_t pieces;    // 0: any number above one
};

// Corners of a regular polygon on the unit circle, counter-clockwise from (1, 0).
std::vector<Vector2> Ring(int corners) {
  std::vector<Vector2> out;
  for (int i = 0; i < corners; ++i) {
    const double a = 2.0 * 3.14159265358979 * i / corners;
    out.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))});
  }
  return out;
}

TEST(ColliderGeometryTest, PolygonsBecomeConvexPiecesCoveringTheOutline) {
  // A 2 by 2 square without one unit corner, so its area is 3. The inward corner at (1, 1) means
  // that no single convex piece can cover it.
  const std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<Vector2> lClockwise(l.rbegin(), l.rend());
  // The last point repeats the first. The duplicate has to be dropped, so that the outline still
  // becomes a single square.
  std::vector<Vector2> closedSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  // A regular polygon with n corners on the unit circle has the area n/2 * sin(2 pi / n); for
  // twelve that is 6 * 0.5 = 3.
  const float ring12 = 0.5f * 12.0f * std::sin(2.0f * 3.14159265f / 12.0f);
  const PolygonCase cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
      {"closed outline", closedSquare, 1.0f, 1},
      {"clockwise square", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1.0f, 1},
      {"L shape", l, 3.0f, 0},
      {"L shape clockwise", lClockwise, 3.0f, 0},
      {"twelve corners", Ring(12), ring12, 2},
      {"flat", {{0, 0}, {1, 0}, {2, 0}}, 0.0f, 0},
      {"two points", {{0, 0}, {1, 1}}, 0.0f, 0},
  };
  for (const PolygonCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<ShapePiece> pieces;
    ColliderGeometry::AppendPolygon(c.points, {5.0f, 0.0f}, pieces);
    if (c.area == 0.0f) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    if (c.pieces != 0) {
      EXPECT_EQ(pieces.size(), c.pieces);
    } else {
      EXPECT_GT(pieces.size(), 1u);
    }
    float minX = c.points[0].x;
    for (Vector2 v : c.points) minX = std::min(minX, v.x);
    float total = 0.0f;
    for (const ShapePiece& p : pieces) {
      EXPECT_LE(p.count, ShapePiece::MAX_POINTS);
      EXPECT_TRUE(ConvexCounterClockwise(p));
      // The offset moves everything 5 to the right, so no corner may lie left of the outline's own
      // minimum plus 5, less a little for rounding.
      for (int i = 0; i < p.count; ++i) EXPECT_GE(p.points[static_cast<size_t>(i)].x, minX + 4.999f) << "offset applied";
      total += Area(p);
    }
    // Gaps between the pieces would make the sum too small and overlaps too large.
    EXPECT_NEAR(total, c.area, 1e-4f);
  }
}

TEST(ColliderGeometryTest, SanitizeDropsWhatTheSolverCannotTakeAndRewindsMirroredPolygons) {
  std::vector<ShapePiece> pieces{
      ColliderGeometry::Box({0, 0}, {0.001f, 1.0f}),      // too thin
      ColliderGeometry::Box({0, 0}, {0.1f, 0.1f}),        // kept
      ColliderGeometry::Circle({0, 0}, 0.001f),           // too small
      ColliderGeometry::Edge({0, 0}, {0.0f, 0.001f}),     // too short
      ColliderGeometry::Edge({0, 0}, {1.0f, 0.0f}),       // kept
      ColliderGeometry::Circle({NAN, 0}, 1.0f),           // not finite
  };
  // Mirroring turns the winding round.
  ShapePiece mirrored = ColliderGeometry::Box({0, 0}, {2.0f, 1.0f});
  // Negating x keeps the shape but makes the corners run clockwise, which Sanitize has to turn
  // back.
  for (int i = 0; i < mirrored.count; ++i) mirrored.points[static_cast<size_t>(i)].x *= -1.0f;
  pieces.push_back(mirrored);
  ColliderGeometry::Sanitize(pieces);
  // Of seven pieces three remain, in their old order: the 0.1 box, the edge of length 1 and the
  // mirrored box.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].kind, ShapePiece::Kind::Polygon);
  EXPECT_EQ(pieces[1].kind, ShapePiece::Kind::Edge);
  EXPECT_TRUE(ConvexCounterClockwise(pieces[2]));
  EXPECT_NEAR(Area(pieces[2]), 2.0f, 1e-5f);
}

TEST(ColliderGeometryTest, FrameAndComparison) {
  std::vector<ShapePiece> a{ColliderGeometry::Box({2.0f, 1.0f}, {1.0f, 1.0f})};
  // The box is centred on the frame's own origin, so in that frame it lies around (0, 0).
  ColliderGeometry::ToFrame({2.0f, 1.0f}, 0.0f, a);
  std::vector<ShapePiece> b{ColliderGeometry::Box({0.0f, 0.0f}, {1.0f, 1.0f})};
  EXPECT_TRUE(ColliderGeometry::Same(a, b, 1e-6f));
  std::vector<ShapePiece> c{ColliderGeometry::Box({0.0f, 0.0f}, {1.0f, 1.1f})};
  // Layout ignores the coordinates: boxes of different height match, a box and a circle do not.
  // Same also compares the points, and half of the extra 0.1 in height is far over its tolerance.
  EXPECT_TRUE(ColliderGeometry::SameLayout(b, c));
  EXPECT_FALSE(ColliderGeometry::Same(b, c, 1e-5f));
  EXPECT_FALSE(ColliderGeometry::SameLayout(b, {ColliderGeometry::Circle({0, 0}, 1.0f)}));

  // Into a frame a quarter turn to the left, at (2, 1).
  std::vector<ShapePiece> edge{ColliderGeometry::Edge({2.0f, 1.0f}, {3.0f, 1.0f})};
  // The far end lies 1 along the world's x axis from the frame's origin. Seen from a frame turned
  // a quarter to the left, that direction is negative y, hence (0, -1).
  ColliderGeometry::ToFrame({2.0f, 1.0f}, 3.14159265f / 2.0f, edge);
  EXPECT_NEAR(edge[0].points[1].x, 0.0f, 1e-6f);
  EXPECT_NEAR(edge[0].points[1].y, -1.0f, 1e-6f);
}

}  // namespace

}  // namespace zs::test::physics
