/*
 * Mirrors rigidbodies and colliders into a Box2D world and writes the solved poses back. Adding a
 * rigidbody creates its solver body at once, while a new or changed collider only joins mDirty
 * until SyncStructure runs Refresh on it, which finds its body and builds or reshapes its
 * fixtures. Change stamps tell transforms moved by code from those WriteBack moved, so the
 * solver's own motion is not read as a teleport. Mass is recomputed late, from a flag that is set
 * wherever fixtures change.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;
constexpr float POSE_TOLERANCE = 1e-6f;
constexpr float DEFAULT_FRICTION = 0.4f;

// A transform reduced to the 2D plane. Callers must check valid before passing it on, since a NaN
// or infinite pose must not reach the solver.
struct Pose {
  b2Vec2 position{0.0f, 0.0f};
  float angle = 0.0f;  // radians
  bool valid = false;
};

Pose PoseOf(const Transform& t) {
  const Vector3 p = t.position();
  Pose pose;
  pose.position = {p.x, p.y};
  pose.angle = t.eulerAngles().z * DEG_TO_RAD;
  pose.valid = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(pose.angle);
  return pose;
}

// The angles may differ by whole turns, as a body's angle keeps counting while Euler angles may
// not. remainder folds the difference into -pi to pi, so a full turn apart counts as about 0.
bool SamePose(const b2Body& body, const Pose& pose) {
  const b2Vec2 d = body.GetPosition() - pose.position;
  const float turn = std::remainder(body.GetAngle() - pose.angle, 2.0f * std::numbers::pi_v<float>);
  return std::abs(d.x) <= POSE_TOLERANCE && std::abs(d.y) <= POSE_TOLERANCE && std::abs(turn) <= POSE_TOLERANCE;
}

// Puts piece's geometry into shape, a solver shape of the piece's kind.
void WriteShape(const ShapePiece& piece, b2Shape& shape) {
  // The casts are unchecked, so the shape must match piece.kind. BuildFixtures picks the shape by
  // kind, and UpdateFixturesInPlace is reached only when SameLayout accepted the pieces.
  switch (piece.kind) {
    case ShapePiece::Kind::Polygon: {
      // The array is fixed, so a polygon piece must not have more than MAX_POINTS corners.
      b2Vec2 corners[ShapePiece::MAX_POINTS];
      for (int i = 0; i < piece.count; ++i) corners[i] = ToSolver(piece.points[static_cast<size_t>(i)]);
      static_cast<b2PolygonShape&>(shape).Set(corners, piece.count);
      break;
    }
    case ShapePiece::Kind::Circle: {
      auto& circle = static_cast<b2CircleShape&>(shape);
      circle.m_p = ToSolver(piece.points[0]);
      circle.m_radius = piece.radius;
      break;
    }
    case ShapePiece::Kind::Edge:
      static_cast<b2EdgeShape&>(shape).SetTwoSided(ToSolver(piece.points[0]), ToSolver(piece.points[1]));
      break;
  }
}

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, size_t index) {
  // Fills the gap with the last record, so removal does not shift the others, but list order is
  // not kept. Removing index 1 of 4 moves the record at 3 to 1 and corrects its index before the
  // pop. The removed record is destroyed here, so pointers to it must be gone by now.
  std::swap(list[index], list.back());
  list[index]->index = index;
  list.pop_back();
}

}  // namespace

b2BodyType ToSolver(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enum.
  return b2_dynamicBody;
}

PhysicsWorld::PhysicsWorld() : mMasks{}, mTracker(mMasks), mWorld(b2Vec2(0.0f, -9.81f)) {
  // Each of the 32 masks starts with all its bits set.
  mMasks.fill(0xFFFFFFFFu);
  mWorld.SetContactListener(&mTracker);
  mWorld.SetContactFilter(&mTracker);
}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the world (never in practice: the runtime destroys
  // objects before systems) must not reach back into it.
  for (auto& r : mBodies) r->rigidbody->mRecord = nullptr;
  for (auto& r : mColliders) r->collider->mRecord = nullptr;
  mWorld.SetContactListener(nullptr);
  mWorld.SetContactFilter(nullptr);
}

// ------------------------------------------------------------------ bodies

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
  if (rigidbody.mRecord != nullptr) return;
  auto record = std::make_unique<BodyRecord>();
  record->world = this;
  record->rigidbody = &rigidbody;
  const Transform& t = rigidbody.transform();
  const Pose pose = PoseOf(t);

  b2BodyDef def;
  def.type = ToSolver(rigidbody.mBodyType);
  // With an invalid pose the body starts at the solver's default, the origin with angle 0.
  if (pose.valid) {
    def.position = pose.position;
    def.angle = pose.angle;
  }
  if (def.type != b2_staticBody) {
    def.linearVelocity = ToSolver(rigidbody.mVelocity);
    def.angularVelocity = rigidbody.mAngularVelocity * DEG_TO_RAD;
  }
  def.linearDamping = rigidbody.mDrag;
  def.angularDamping = rigidbody.mAngularDrag;
  def.gravityScale = rigidbody.mGravityScale;
  def.fixedRotation = rigidbody.freezeRotation();
  def.enabled = rigidbody.mSimulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
  record->body = mWorld.CreateBody(&def);
  // Remembers the pose just used, so the next sync does not take it for a move.
  record->stamp = t.changeStamp();
  record->index = mBodies.size();
  // The record is held by unique_ptr, so this pointer stays good when mBodies grows or SwapRemove
  // reorders it.
  rigidbody.mRecord = record.get();
  BodyRecord& added = *record;
  mBodies.push_back(std::move(record));
  // There are no fixtures yet, so this sets the mass alone. Colliders that attach later flag the
  // mass again.
  ApplyMass(added);

  // Colliders at and below it move onto the new body before their next use.
  for (Collider2D* c : rigidbody.gameObject().GetComponentsInChildren<Collider2D>(true)) {
    // Colliders without a record are skipped; they look for their body when they are added and
    // refreshed. No forced rebuild is needed, because changing the carrier drops the old fixtures
    // anyway.
    if (c->mRecord != nullptr) MarkDirty(*c->mRecord, false);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
  BodyRecord* record = rigidbody.mRecord;
  if (record == nullptr) return;
  std::vector<ColliderRecord*> riders = std::move(record->colliders);
  record->colliders.clear();
  for (ColliderRecord* c : riders) {
    // Must run while carrier is still set, because body() finds the fixtures' body through it.
    DestroyFixtures(*c);
    c->carrier = nullptr;
    // At its next refresh the collider looks for another rigidbody further up, or gets a static
    // body of its own.
    MarkDirty(*c, false);
  }
  mWorld.DestroyBody(record->body);
  rigidbody.mRecord = nullptr;
  SwapRemove(mBodies, record->index);
}

void PhysicsWorld::ApplyMass(BodyRecord& record) {
  // Cleared before the early return, so bodies that are not dynamic do not stay flagged.
  // SetBodyType applies the mass again when the type changes.
  record.massDirty = false;
  b2Body* body = record.body;
  if (body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();  // density 1: the shapes' areas
  b2MassData shapes;
  body->GetMassData(&shapes);
  const float target = record.rigidbody->mMass;
  b2MassData out;
  out.mass = target;
  out.center = b2Vec2(0.0f, 0.0f);
  // Zero inertia means that torque does not turn the body. It stays so without any shape area, and
  // with fixed rotation, where the solver reports no inertia about the centre.
  out.I = 0.0f;
  if (shapes.mass > 0.0f) {
    out.center = shapes.center;
    const float cc = b2Dot(shapes.center, shapes.center);
    // Box2D reports inertia about the body's origin, so the part due to the centre's offset is
    // taken off before scaling and added back for the new mass. A 2 by 1 box centred at (1, 0) has
    // mass 2 and I 2.83; for a target mass of 6 the rest of 0.83 becomes 2.5, and out.I is 2.5 + 6
    // = 8.5.
    const float aboutCentre = (shapes.I - shapes.mass * cc) * (target / shapes.mass);
    // The solver subtracts mass * cc again and insists on a positive rest.
    if (aboutCentre > 1e-5f * (1.0f + target * cc)) out.I = aboutCentre + target * cc;
  }
  body->SetMassData(&out);
}

// --------------------------------------------------------------- colliders

void PhysicsWorld::AddCollider(Collider2D& collider) {
  // A second call for the same collider does nothing.
  if (collider.mRecord != nullptr) return;
  auto record = std::make_unique<ColliderRecord>();
  record->world = this;
  record->collider = &collider;
  record->layer = collider.gameObject().layer();
  record->trigger = collider.isTrigger();
  record->dirty = true;
  record->index = mColliders.size();
  collider.mRecord = record.get();
  // The record has no body or fixtures yet. Waiting until the next sync lets the collider's other
  // settings and its parents change first at no cost.
  mDirty.push_back(record.get());
  mColliders.push_back(std::move(record));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  ColliderRecord* record = collider.mRecord;
  if (record == nullptr) return;
  // Fixtures go first, while body() still leads to the body that holds them.
  DestroyFixtures(*record);
  ReleaseOwnBody(*record);
  if (BodyRecord* carrier = record->carrier) {
    std::erase(carrier->colliders, record);
    carrier->massDirty = true;
  }
  // mDirty holds plain pointers, so the record must leave it before SwapRemove destroys it.
  if (record->dirty) std::erase(mDirty, record);
  collider.mRecord = nullptr;
  SwapRemove(mColliders, record->index);
}

void PhysicsWorld::MarkDirty(ColliderRecord& record, bool rebuild) {
  // A pending rebuild sticks: a later call with false does not cancel it.
  record.rebuild = record.rebuild || rebuild;
  // The flag keeps a record from being queued twice.
  if (record.dirty) return;
  record.dirty = true;
  mDirty.push_back(&record);
}

// Walks from the collider's own object up to the root and takes the nearest rigidbody that has a
// record. A disabled rigidbody has none, so the search passes it and may end at one further up.
BodyRecord* PhysicsWorld::FindCarrier(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb != nullptr && rb->mRecord != nullptr) {
        return rb->mRecord;
      }
    }
  }
  return nullptr;
}

// Moves a collider to another body, or to a static body of its own when carrier is null. It leaves
// the collider without fixtures or pieces, so the caller must build them afterwards.
void PhysicsWorld::AttachTo(ColliderRecord& record, BodyRecord* carrier) {
  // The old body must still be reachable through record.body() here, so this comes before carrier
  // and ownBody change.
  DestroyFixtures(record);
  ReleaseOwnBody(record);
  if (record.carrier != nullptr) {
    std::erase(record.carrier->colliders, &record);
    record.carrier->massDirty = true;
  }
  record.carrier = carrier;
  if (carrier != nullptr) {
    carrier->colliders.push_back(&record);
    carrier->massDirty = true;
    return;
  }
  const Pose pose = PoseOf(record.collider->transform());
  b2BodyDef def;
  def.type = b2_staticBody;
  if (pose.valid) {
    def.position = pose.position;
    def.angle = pose.angle;
  }
  record.ownBody = mWorld.CreateBody(&def);
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& record) {
  if (b2Body* body = record.body()) {
    for (b2Fixture* f : record.fixtures) body->DestroyFixture(f);  // ends its contacts: exit events
  }
  record.fixtures.clear();
  // Pieces are cleared together with the fixtures, since the two lists must always describe the
  // same build.
  record.pieces.clear();
  if (record.carrier != nullptr) record.carrier->massDirty = true;
}

void PhysicsWorld::ReleaseOwnBody(ColliderRecord& record) {
  if (record.ownBody == nullptr) return;
  mWorld.DestroyBody(record.ownBody);
  record.ownBody = nullptr;
}

void PhysicsWorld::BuildFixtures(ColliderRecord& record, const std::vector<ShapePiece>& pieces) {
  b2Body* body = record.body();
  if (body == nullptr) return;
  b2FixtureDef def;
  // With density 1 each shape's mass equals its area, which ApplyMass then scales to the
  // rigidbody's mass.
  def.density = 1.0f;
  def.friction = DEFAULT_FRICTION;
  def.restitution = 0.0f;
  def.isSensor = record.trigger;
  // Stores the layer number itself, not a bit for it: layer 5 is stored as 5, not 32. ApplyLayer
  // must write it the same way.
  def.filter.categoryBits = static_cast<uint16_t>(record.layer);
  def.filter.maskBits = 0xFFFF;
  def.filter.groupIndex = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(record.collider);
  for (const ShapePiece& piece : pieces) {
    // CreateFixture copies the shape.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2Shape* shape = &polygon;
    if (piece.kind == ShapePiece::Kind::Circle) shape = &circle;
    if (piece.kind == ShapePiece::Kind::Edge) shape = &edge;
    WriteShape(piece, *shape);
    def.shape = shape;
    b2Fixture* fixture = body->CreateFixture(&def);
    record.fixtures.push_back(fixture);
    WakeAround(*fixture);
  }
  record.pieces = pieces;
  if (record.carrier != nullptr) record.carrier->massDirty = true;
}

// Relies on pieces and fixtures having the same count, order and kinds, because piece i is written
// into fixture i.
void PhysicsWorld::UpdateFixturesInPlace(ColliderRecord& record, const std::vector<ShapePiece>& pieces) {
  b2Body* body = record.body();
  if (body == nullptr) return;
  // Reshaping in place keeps the contacts, so a collider that only changes
  // size (or is mirrored) neither exits nor enters again.
  for (size_t i = 0; i < pieces.size(); ++i) WriteShape(pieces[i], *record.fixtures[i]->GetShape());
  // Setting the pose it already has refreshes the broad-phase boxes.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  for (b2Fixture* f : record.fixtures) WakeAround(*f);
  record.pieces = pieces;
  if (record.carrier != nullptr) record.carrier->massDirty = true;
}

void PhysicsWorld::ApplyLayer(ColliderRecord& record, int layer) {
  if (layer == record.layer) return;
  record.layer = layer;
  for (b2Fixture* f : record.fixtures) {
    b2Filter filter = f->GetFilterData();
    filter.categoryBits = static_cast<uint16_t>(layer);
    f->SetFilterData(filter);  // contacts are checked again at the next step
    WakeAround(*f);
  }
}

void PhysicsWorld::WakeAround(b2Fixture& fixture) {
  // A sleeping body is not tested against anything, and the solver wakes
  // bodies only for new solid contacts: a new trigger, a new layer or a
  // reshaped collider would go unnoticed by what sleeps around it.
  class Waker final : public b2QueryCallback {
   public:
    bool ReportFixture(b2Fixture* other) override {
      if (other->GetBody()->GetType() != b2_staticBody) other->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  b2Body* body = fixture.GetBody();
  // The fixture's own body is woken too, as two sleeping bodies would not be tested against each
  // other.
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
  // A disabled body has no broad-phase boxes, so there is nothing to ask GetAABB for.
  if (!body->IsEnabled()) return;
  for (int i = 0; i < fixture.GetShape()->GetChildCount(); ++i) mWorld.QueryAABB(&waker, fixture.GetAABB(i));
}

// Brings one collider up to date in a fixed order: layer and trigger flag, then the body, then the
// geometry relative to that body. Fixtures are rebuilt, reshaped or left alone, whichever is the
// least that the change needs.
void PhysicsWorld::Refresh(ColliderRecord& record) {
  Collider2D& collider = *record.collider;
  const Transform& t = collider.transform();
  ApplyLayer(record, collider.gameObject().layer());
  if (collider.isTrigger() != record.trigger) {
    record.trigger = collider.isTrigger();
    record.rebuild = true;
  }
  BodyRecord* carrier = FindCarrier(collider);
  // The second test covers the first refresh of a collider without a rigidbody: both carriers are
  // null, yet it has no body at all.
  if (carrier != record.carrier || (carrier == nullptr && record.ownBody == nullptr)) AttachTo(record, carrier);

  Pose frame;
  if (carrier != nullptr) {
    // The shape's place on the body comes from the transforms, so it is
    // right even before the body has caught up with a moved transform.
    frame = PoseOf(carrier->rigidbody->transform());
  } else {
    frame = PoseOf(t);
    if (frame.valid && !SamePose(*record.ownBody, frame)) record.ownBody->SetTransform(frame.position, frame.angle);
  }
  // Stays empty when the pose is not finite, so the collider has no shapes to build until its
  // transform changes to a finite one.
  std::vector<ShapePiece> pieces;
  if (frame.valid) {
    collider.AppendLocalPieces(pieces);
    // Solver bodies have no scale, so scale is baked into the points by going through world space.
    // A corner that lands at world (3.5, 0.5) becomes (1.5, 0.5) for an unrotated body at (2, 0).
    ColliderGeometry::ToWorld(t, pieces);
    ColliderGeometry::ToFrame({frame.position.x, frame.position.y}, frame.angle, pieces);
    ColliderGeometry::Sanitize(pieces);
  }
  // A different layout cannot reuse the fixtures one for one. Building anew ends the contacts, so
  // it is kept for this case and for forced rebuilds.
  if (record.rebuild || !ColliderGeometry::SameLayout(pieces, record.pieces)) {
    DestroyFixtures(record);
    BuildFixtures(record, pieces);
  } else if (!ColliderGeometry::Same(pieces, record.pieces, SHAPE_TOLERANCE)) {
    UpdateFixturesInPlace(record, pieces);
  }
  record.rebuild = false;
  record.stamp = t.changeStamp();
}

// -------------------------------------------------------------------- sync

void PhysicsWorld::PrepareForQuery() {
  // Runs even with auto-sync off, so new colliders can be found at once. Moved transforms of
  // colliders already built then wait for the next step.
  SyncStructure();
  if (autoSyncTransforms) SyncTransforms();
}

void PhysicsWorld::SyncStructure() {
  if (!mDirty.empty()) {
    // The list is moved out and all flags are cleared before the first Refresh, so a collider
    // marked meanwhile is queued for the next round instead of changing the list being walked.
    std::vector<ColliderRecord*> dirty = std::move(mDirty);
    mDirty.clear();
    for (ColliderRecord* r : dirty) r->dirty = false;
    for (ColliderRecord* r : dirty) Refresh(*r);
  }
  ApplyPendingMasses();
}

void PhysicsWorld::SyncTransforms() {
  SyncStructure();
  for (auto& r : mBodies) {
    const Transform& t = r->rigidbody->transform();
    const uint64_t stamp = t.changeStamp();
    // An equal stamp means the transform has not changed since it was last mirrored, which spares
    // working out the pose.
    if (stamp == r->stamp) continue;
    r->stamp = stamp;
    const Pose pose = PoseOf(t);
    // A change of scale or z alone leaves the 2D pose as it was, so the body is neither moved nor
    // woken.
    if (!pose.valid || SamePose(*r->body, pose)) continue;
    r->body->SetTransform(pose.position, pose.angle);
    r->body->SetAwake(true);
  }
  for (auto& r : mColliders) {
    if (r->collider->transform().changeStamp() != r->stamp) {
      Refresh(*r);
    } else {
      // A layer change is looked for at each sync, even when the transform has not changed.
      ApplyLayer(*r, r->collider->gameObject().layer());
    }
  }
  if (mMatrixDirty) {
    mMatrixDirty = false;
    for (auto& r : mColliders) {
      // Refilter makes the solver check existing contacts again. Bodies are woken below because
      // sleeping ones would not take part in that.
      for (b2Fixture* f : r->fixtures) f->Refilter();
    }
    for (auto& r : mBodies) {
      if (r->body->GetType() != b2_staticBody) r->body->SetAwake(true);
    }
  }
  // Needed again after SyncStructure, because the refreshes above may have flagged more bodies.
  ApplyPendingMasses();
}

void PhysicsWorld::ApplyPendingMasses() {
  // Working from the flag recomputes a body's mass once, however many of its colliders changed.
  for (auto& r : mBodies) {
    if (r->massDirty) ApplyMass(*r);
  }
}

// -------------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  for (auto& r : mBodies) {
    b2Body* body = r->body;
    // Taken after the sync, so WriteBack sees only what the solver moved, not teleports.
    r->stepStartPosition = body->GetPosition();
    r->stepStartAngle = body->GetAngle();
    const RigidbodyConstraints2D frozen = r->rigidbody->mConstraints;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    b2Vec2 v = body->GetLinearVelocity();
    // Box2D has no lock for a single axis, so speed along a frozen one is dropped before the
    // solve. Gravity and contacts can add some during it, which WriteBack removes.
    if (HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    if (v != body->GetLinearVelocity()) body->SetLinearVelocity(v);
  }
  mTracker.BeginStep();
  mWorld.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (auto& r : mBodies) WriteBack(*r);
  mTracker.CollectStays();
}

void PhysicsWorld::WriteBack(BodyRecord& record) {
  b2Body* body = record.body;
  if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
  const RigidbodyConstraints2D frozen = record.rigidbody->mConstraints;
  const bool freezeX = HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionX);
  const bool freezeY = HasConstraint(frozen, RigidbodyConstraints2D::FreezePositionY);
  if (freezeX || freezeY) {
    b2Vec2 p = body->GetPosition();
    b2Vec2 v = body->GetLinearVelocity();
    if (freezeX) {
      // Puts the frozen coordinate back to where the step began; the other axis keeps its solved
      // value.
      p.x = record.stepStartPosition.x;
      v.x = 0.0f;
    }
    if (freezeY) {
      p.y = record.stepStartPosition.y;
      v.y = 0.0f;
    }
    if (p != body->GetPosition()) body->SetTransform(p, body->GetAngle());
    body->SetLinearVelocity(v);
  }
  const b2Vec2 p = body->GetPosition();
  const float angle = body->GetAngle();
  const bool moved = p != record.stepStartPosition;
  const bool turned = angle != record.stepStartAngle;
  // A body at rest leaves its transform untouched, so the change stamp does not move either.
  if (!moved && !turned) return;
  Transform& t = record.rigidbody->transform();
  // The solver knows nothing of z, so the transform keeps its own. The same goes for the x and y
  // angles below.
  if (moved) t.SetPosition({p.x, p.y, t.position().z});
  if (turned) {
    const Vector3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, angle * RAD_TO_DEG});
  }
  // Read after the writes above, which changed the stamp; an older value would make the next sync
  // treat this motion as a teleport. Colliders riding on the body moved with it and need the same,
  // or each would be refreshed at every step.
  record.stamp = t.changeStamp();
  for (ColliderRecord* c : record.colliders) c->stamp = c->collider->transform().changeStamp();
}

void PhysicsWorld::DeliverPending() {
  if (!mTracker.HasEvents()) return;
  // Taken into a local list before any handler runs. Handlers may disable bodies, which records
  // and delivers further events, and that must not disturb the list being walked.
  const std::vector<ContactEvent> events = mTracker.TakeEvents();
  ContactDispatcher::Deliver(events);
}

}  // namespace eng
