/*
 * Implements the settings and queries on the physics world of the current runtime. A query first
 * lets the world prepare itself, then asks Box2D's tree for fixtures near the searched area, and a
 * collector filters these by layer and trigger setting and does the exact test. Colliders made of
 * several fixtures are reduced to one result. The public forms differ mainly in how they hand over
 * what Point, Circle, Box or CastRay found: the first, the whole list, or as much as fits the
 * caller's buffer.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
// Half size of the box searched for colliders around a point.
constexpr float POINT_SLACK = 1e-4f;
// Rays shorter than this find only the colliders around their origin.
constexpr float MIN_RAY_LENGTH = 1e-6f;

// Looked up on each call rather than kept, so settings and queries follow the current runtime.
PhysicsWorld& World() { return Runtime::instance().GetSystem<PhysicsSystem>().world(); }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Callers shift by the layer and index the mask table with it, so they must return early when this
// is false. The what argument names the calling method in the log.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < LayerMask::LAYER_COUNT) return true;
  Log::Error(fmt::format("Physics2D.{}: layer {} is out of range 0..{}", what, layer, LayerMask::LAYER_COUNT - 1));
  return false;
}

// The fixture's collider when the query may see it.
Collider2D* Visible(const b2Fixture* fixture, uint32_t layerMask, bool hitTriggers) {
  if (fixture->IsSensor() && !hitTriggers) return nullptr;
  Collider2D* c = ContactTracker::ColliderOf(fixture);
  if (c == nullptr || ((layerMask >> c->gameObject().layer()) & 1u) == 0) return nullptr;
  return c;
}

// One fixture's hit, with fraction measured along the cast length from 0 to 1. A collider made of
// several pieces can have several of these until CastRay reduces them.
struct RayHit {
  Collider2D* collider;
  b2Vec2 point;
  b2Vec2 normal;
  float fraction;
};

// Gathers fixture hits in the order Box2D's tree yields them, which is not by distance; CastRay
// sorts them afterwards.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(uint32_t mask, bool triggers, bool nearestOnly, std::vector<RayHit>& hits)
      : mMask(mask), mTriggers(triggers), mNearestOnly(nearestOnly), mHits(hits) {}

  // The return value steers Box2D: -1 skips the fixture as if it were not there, 1 keeps the full
  // ray, and a fraction cuts the ray at this hit. With nearestOnly, a hit at 0.6 therefore leaves
  // just the first 60 percent to search, but earlier, farther hits stay in the list.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = Visible(fixture, mMask, mTriggers);
    if (c == nullptr) return -1.0f;
    mHits.push_back({c, point, normal, fraction});
    return mNearestOnly ? fraction : 1.0f;
  }

 private:
  uint32_t mMask;
  bool mTriggers;
  bool mNearestOnly;
  std::vector<RayHit>& mHits;
};

// Collects the colliders that contain a point. The tree query compares only bounding boxes, so
// TestPoint makes the real decision. Box2D's edge shapes contain no point and are never found this
// way.
class PointCollector final : public b2QueryCallback {
 public:
  PointCollector(b2Vec2 point, uint32_t mask, bool triggers, std::vector<Collider2D*>& out)
      : mPoint(point), mMask(mask), mTriggers(triggers), mOut(out) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Visible(fixture, mMask, mTriggers);
    if (c != nullptr && fixture->TestPoint(mPoint) && std::find(mOut.begin(), mOut.end(), c) == mOut.end()) {
      mOut.push_back(c);
    }
    // False would end the query at this fixture; overlapping colliders further on would be missed.
    return true;
  }

 private:
  b2Vec2 mPoint;
  uint32_t mMask;
  bool mTriggers;
  std::vector<Collider2D*>& mOut;
};

// Collects the colliders whose fixtures overlap a given shape. It keeps a reference to that shape,
// which must outlive the query. The exclude pointer lets a collider search with its own fixtures
// without finding itself.
class ShapeCollector final : public b2QueryCallback {
 public:
  ShapeCollector(const b2Shape& shape, const b2Transform& xf, uint32_t mask, bool triggers, const Collider2D* exclude,
                 std::vector<Collider2D*>& out)
      : mShape(shape), mXf(xf), mMask(mask), mTriggers(triggers), mExclude(exclude), mOut(out) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Visible(fixture, mMask, mTriggers);
    // A collider already found through another piece skips the costlier overlap test.
    if (c == nullptr || c == mExclude || std::find(mOut.begin(), mOut.end(), c) != mOut.end()) return true;
    // Both child indices are 0, which fits shapes with a single child, such as circles, polygons
    // and edges.
    if (b2TestOverlap(&mShape, 0, fixture->GetShape(), 0, mXf, fixture->GetBody()->GetTransform())) mOut.push_back(c);
    return true;
  }

 private:
  const b2Shape& mShape;
  b2Transform mXf;
  uint32_t mMask;
  bool mTriggers;
  const Collider2D* mExclude;
  std::vector<Collider2D*>& mOut;
};

// Adds to out without clearing it, and leaves it as it is for a point that is not finite. The
// caller must have called PrepareForQuery.
void CollectPoint(PhysicsWorld& w, Vector2 point, uint32_t mask, std::vector<Collider2D*>& out) {
  if (!Finite(point)) return;
  const b2Vec2 p{point.x, point.y};
  PointCollector collector(p, mask, w.queriesHitTriggers, out);
  b2AABB box;
  box.lowerBound = p - b2Vec2(POINT_SLACK, POINT_SLACK);
  box.upperBound = p + b2Vec2(POINT_SLACK, POINT_SLACK);
  w.world().QueryAABB(&collector, box);
}

// Like CollectPoint, this relies on the caller for PrepareForQuery. Since out is also used to
// detect duplicates, calls for several shapes can share one list and still name each collider
// once.
void CollectShape(PhysicsWorld& w, const b2Shape& shape, const b2Transform& xf, uint32_t mask,
                  const Collider2D* exclude, std::vector<Collider2D*>& out) {
  ShapeCollector collector(shape, xf, mask, w.queriesHitTriggers, exclude, out);
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  w.world().QueryAABB(&collector, box);
}

std::vector<Collider2D*> Point(Vector2 point, uint32_t mask) {
  PhysicsWorld& w = World();
  w.PrepareForQuery();
  std::vector<Collider2D*> out;
  CollectPoint(w, point, mask, out);
  return out;
}

std::vector<Collider2D*> Circle(Vector2 point, float radius, uint32_t mask) {
  // Written as a negation so that NaN is caught too. A zero, negative or infinite radius turns the
  // query into a point test.
  if (!(radius > 0.0f) || !std::isfinite(radius)) return Point(point, mask);
  PhysicsWorld& w = World();
  w.PrepareForQuery();
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform xf;
  xf.Set({point.x, point.y}, 0.0f);
  CollectShape(w, circle, xf, mask, nullptr, out);
  return out;
}

std::vector<Collider2D*> Box(Vector2 point, Vector2 size, float angle, uint32_t mask) {
  // Negative sizes count by their absolute value: (-2, 4) gives half sizes 1 and 2.
  const Vector2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  // A box without area is no valid polygon, so one flat side is enough to fall back to the point
  // test: size (3, 0) checks just the centre, not a line of length 3.
  if (!(half.x > 0.0f && half.y > 0.0f) || !Finite(half) || !std::isfinite(angle)) return Point(point, mask);
  PhysicsWorld& w = World();
  w.PrepareForQuery();
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  box.m_radius = 0.0f;  // exactly the box asked for, without the solver's skin
  b2Transform xf;
  xf.Set({point.x, point.y}, angle * DEG_TO_RAD);
  CollectShape(w, box, xf, mask, nullptr, out);
  return out;
}

// With six colliders found and room for four, four are written and 4 is returned. Buffer entries
// beyond the returned count keep their old contents.
int Fill(const std::vector<Collider2D*>& found, std::span<Handle<Collider2D>> results) {
  const size_t n = std::min(found.size(), results.size());
  for (size_t i = 0; i < n; ++i) results[i] = found[i];
  return static_cast<int>(n);
}

// Every collider hit once, nearest first; with nearestOnly just the nearest.
std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t mask,
                                  bool nearestOnly) {
  std::vector<RaycastHit2D> result;
  // An infinite distance is allowed and cut to the maximum reach below; NaN and negative distances
  // find nothing.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0.0f) return result;
  const float length = direction.magnitude();
  // A zero direction finds nothing, not even a collider around the origin.
  if (!(length > 0.0f)) return result;
  const Vector2 dir = direction / length;
  // Keeps the end point finite when the distance is left at its infinite default.
  const float reach = std::min(distance, Physics2D::MAX_RAY_DISTANCE);

  PhysicsWorld& w = World();
  w.PrepareForQuery();
  std::vector<RayHit> hits;
  std::vector<Collider2D*> inside;
  // Box2D's ray cast does not report a circle or polygon that the ray starts inside, so these are
  // gathered first. They get fraction 0, the origin as hit point and a normal facing back along
  // the ray.
  CollectPoint(w, origin, mask, inside);
  const b2Vec2 p1{origin.x, origin.y};
  for (Collider2D* c : inside) hits.push_back({c, p1, b2Vec2(-dir.x, -dir.y), 0.0f});
  // Nothing can be nearer than a collider around the origin, so the nearest-only form then saves
  // the cast.
  if ((!nearestOnly || hits.empty()) && reach >= MIN_RAY_LENGTH) {
    RayCollector collector(mask, w.queriesHitTriggers, nearestOnly, hits);
    w.world().RayCast(&collector, p1, p1 + b2Vec2(dir.x * reach, dir.y * reach));
  }
  // Equal fractions are ordered by instance id, so ties do not depend on the order in which the
  // tree reported them.
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  std::vector<Collider2D*> seen;
  for (const RayHit& h : hits) {
    // The list is sorted by now, so the first entry of a collider is its nearest and later ones
    // can be dropped.
    if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
    seen.push_back(h.collider);
    RaycastHit2D hit(h.collider);
    hit.point = {h.point.x, h.point.y};
    hit.normal = {h.normal.x, h.normal.y};
    hit.fraction = h.fraction;
    // The fraction refers to the cut length, not to the distance asked for: 0.25 of a reach of 40
    // gives 10.
    hit.distance = h.fraction * reach;
    result.push_back(hit);
    if (nearestOnly) break;
  }
  return result;
}

}  // namespace

// ---------------------------------------------------------------- settings

Vector2 Physics2D::gravity() {
  const b2Vec2 g = World().world().GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) {
  // A NaN or infinite gravity would spread into the velocities of the bodies it acts on.
  if (!Finite(gravity)) {
    Log::Error("Physics2D.SetGravity: gravity must be finite; ignored");
    return;
  }
  World().world().SetGravity({gravity.x, gravity.y});
}

// Changes both rows to keep the table symmetric, which the contact filter and
// GetIgnoreLayerCollision count on when they read a single row. For layers 2 and 5 that is bit 5
// of row 2 and bit 2 of row 5. With equal layers both writes hit the same bit.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
  PhysicsWorld& w = World();
  auto& masks = w.collisionMasks();
  const uint32_t bitA = 1u << layerA;
  const uint32_t bitB = 1u << layerB;
  if (ignore) {
    masks[static_cast<size_t>(layerA)] &= ~bitB;
    masks[static_cast<size_t>(layerB)] &= ~bitA;
  } else {
    masks[static_cast<size_t>(layerA)] |= bitB;
    masks[static_cast<size_t>(layerB)] |= bitA;
  }
  w.MarkMatrixChanged();
}

// An invalid layer gives false, the same answer as for two layers that do collide; the logged
// error is what tells them apart.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision")) return false;
  return ((World().collisionMasks()[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  // The 0 for an invalid layer looks the same as a layer that collides with nothing.
  if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
  return World().collisionMasks()[static_cast<size_t>(layer)];
}

bool Physics2D::queriesHitTriggers() { return World().queriesHitTriggers; }

void Physics2D::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

bool Physics2D::autoSyncTransforms() { return World().autoSyncTransforms; }

void Physics2D::SetAutoSyncTransforms(bool sync) { World().autoSyncTransforms = sync; }

void Physics2D::SyncTransforms() { World().SyncTransforms(); }

// -------------------------------------------------------------------- rays

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  // A default-constructed hit stands for a miss.
  std::vector<RaycastHit2D> hits = CastRay(origin, direction, distance, layerMask, true);
  return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
  return CastRay(origin, direction, distance, layerMask, false);
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               uint32_t layerMask) {
  if (results.empty()) return 0;
  // A buffer for one hit needs just the nearest, so the cheaper search will do.
  std::vector<RaycastHit2D> hits = CastRay(origin, direction, distance, layerMask, results.size() == 1);
  const size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
  // The direction carries the full length and CastRay normalises it. When start equals end the
  // direction is zero and the result is a miss, even inside a collider.
  return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

// ---------------------------------------------------------------- overlaps

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
  std::vector<Collider2D*> found = Point(point, layerMask);
  // The first one the tree reported, not the closest or topmost.
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  return Point(point, layerMask);
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Handle<Collider2D>> results, uint32_t layerMask) {
  return Fill(Point(point, layerMask), results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
  std::vector<Collider2D*> found = Circle(point, radius, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) {
  return Circle(point, radius, layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Handle<Collider2D>> results,
                                     uint32_t layerMask) {
  return Fill(Circle(point, radius, layerMask), results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask) {
  std::vector<Collider2D*> found = Box(point, size, angle, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, uint32_t layerMask) {
  return Box(point, size, angle, layerMask);
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Handle<Collider2D>> results,
                                  uint32_t layerMask) {
  return Fill(Box(point, size, angle, layerMask), results);
}

// Runs one shape query for each of the collider's own fixtures, at the body's current pose in the
// world. PrepareForQuery comes before the record is read, so that record and fixtures are looked
// at in the state the query will use.
int Physics2D::OverlapCollider(const Collider2D& collider, std::span<Handle<Collider2D>> results, uint32_t layerMask) {
  PhysicsWorld& w = World();
  w.PrepareForQuery();
  const ColliderRecord* record = collider.mRecord;
  if (record == nullptr || results.empty()) return 0;
  const b2Body* body = record->body();
  // A disabled body takes no part in the simulation, so its shapes count as out of the world.
  if (body == nullptr || !body->IsEnabled()) return 0;
  std::vector<Collider2D*> found;
  for (const b2Fixture* f : record->fixtures) {
    // The shared list keeps a neighbour touched by several pieces from being returned twice.
    CollectShape(w, *f->GetShape(), body->GetTransform(), layerMask, &collider, found);
  }
  return Fill(found, results);
}

}  // namespace eng
