#pragma once

// Private to engine/physics (brings in Box2D): the solver's world behind
// PhysicsSystem, and the records that tie components to bodies and fixtures.

#include "engine/core/Vector2.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
class Transform;
struct ColliderRecord;

// Engine values in the solver's terms.
inline b2Vec2 ToSolver(Vector2 v) { return {v.x, v.y}; }
b2BodyType ToSolver(RigidbodyType2D type);

struct BodyRecord {
  PhysicsWorld* world = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  b2Body* body = nullptr;
  uint64_t stamp = 0;                      // transform change stamp last mirrored
  std::vector<ColliderRecord*> colliders;  // riding on it
  b2Vec2 stepStartPosition{0.0f, 0.0f};
  float stepStartAngle = 0.0f;
  size_t index = 0;  // in PhysicsWorld::mBodies
  bool massDirty = true;
};

struct ColliderRecord {
  PhysicsWorld* world = nullptr;
  Collider2D* collider = nullptr;
  BodyRecord* carrier = nullptr;  // the rigidbody it rides on
  b2Body* ownBody = nullptr;      // its own static body when no rigidbody carries it
  std::vector<b2Fixture*> fixtures;
  std::vector<ShapePiece> pieces;  // as built, in the body's frame
  uint64_t stamp = 0;              // transform change stamp last mirrored
  int layer = 0;
  bool trigger = false;
  bool dirty = true;     // waiting in PhysicsWorld::mDirty
  bool rebuild = false;  // fixtures must be made anew (the trigger flag changed)
  size_t index = 0;      // in PhysicsWorld::mColliders

  b2Body* body() const { return carrier != nullptr ? carrier->body : ownBody; }
};

// The Box2D world and the mirror between it and the scene. Rigidbodies get
// their body at once when they enter; colliders get fixtures lazily, before
// the next step or query, at the transforms of that moment.
class PhysicsWorld {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;
  // Shape changes smaller than this (world units) keep the fixtures as they are.
  static constexpr float SHAPE_TOLERANCE = 1e-5f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  b2World& world() { return mWorld; }
  ContactTracker& contacts() { return mTracker; }

  void AddBody(Rigidbody2D& rigidbody);
  void RemoveBody(Rigidbody2D& rigidbody);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void MarkDirty(ColliderRecord& record, bool rebuild);
  void MarkMassDirty(BodyRecord& record) { record.massDirty = true; }
  // The body's mass and inertia from its fixtures, scaled to the rigidbody's mass.
  void ApplyMass(BodyRecord& record);

  // Before a query: what is pending built, and transforms when auto-sync is on.
  void PrepareForQuery();
  // Builds fixtures of new or changed colliders.
  void SyncStructure();
  // Mirrors transforms moved by code (teleports), layer changes and matrix changes.
  void SyncTransforms();
  // One fixed step of dt seconds: sync, solve, write moved bodies back and
  // collect the contact events.
  void Step(float dt);
  // Hands out the recorded contact events now.
  void DeliverPending();

  // Settings.
  std::array<uint32_t, 32>& collisionMasks() { return mMasks; }
  void MarkMatrixChanged() { mMatrixDirty = true; }
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;

 private:
  void Refresh(ColliderRecord& record);
  BodyRecord* FindCarrier(const Collider2D& collider) const;
  void AttachTo(ColliderRecord& record, BodyRecord* carrier);
  void DestroyFixtures(ColliderRecord& record);
  void ReleaseOwnBody(ColliderRecord& record);
  void BuildFixtures(ColliderRecord& record, const std::vector<ShapePiece>& pieces);
  void UpdateFixturesInPlace(ColliderRecord& record, const std::vector<ShapePiece>& pieces);
  void ApplyLayer(ColliderRecord& record, int layer);
  void WakeAround(b2Fixture& fixture);
  void ApplyPendingMasses();
  void WriteBack(BodyRecord& record);

  // The tracker reads the masks and must outlive the world, which calls it.
  std::array<uint32_t, 32> mMasks;
  ContactTracker mTracker;
  b2World mWorld;
  std::vector<std::unique_ptr<BodyRecord>> mBodies;
  std::vector<std::unique_ptr<ColliderRecord>> mColliders;
  std::vector<ColliderRecord*> mDirty;
  bool mMatrixDirty = false;
};

}  // namespace eng
