/*
 * Ties a collider component to its record in the physics world. Enabling registers it and
 * disabling removes it; in between, setters store the new value and mark the record dirty instead
 * of touching fixtures themselves. Questions about contacts and points go through the record and
 * answer false without one, while bounds() works from the shape and the transform alone.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/PrefabFieldsJson.h"

#include <string>

namespace eng {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Normally gone with OnDisable; this only keeps the world from pointing here.
  if (mRecord != nullptr) mRecord->world->RemoveCollider(*this);
}

void Collider2D::OnEnable() { Runtime::instance().GetSystem<PhysicsSystem>().world().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (mRecord == nullptr) return;
  // Copied out first: the record belongs to the world and cannot be relied on after
  // RemoveCollider, yet the world is still needed to deliver the exits.
  PhysicsWorld* world = mRecord->world;
  world->RemoveCollider(*this);
  world->DeliverPending();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == mIsTrigger) return;
  mIsTrigger = trigger;
  if (mRecord != nullptr) mRecord->world->MarkDirty(*mRecord, true);
}

void Collider2D::SetOffset(Vector2 offset) {
  mOffset = offset;
  MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
  if (mRecord != nullptr) mRecord->world->MarkDirty(*mRecord, false);
}

// Example: a 1 by 1 box with no offset on an unturned, unscaled object at (3, 2) gives lo (2.5,
// 1.5) and hi (3.5, 2.5), so centre (3, 2) and size (1, 1, 0).
Bounds Collider2D::bounds() const {
  std::vector<ShapePiece> pieces;
  AppendLocalPieces(pieces);
  const Transform& t = transform();
  ColliderGeometry::ToWorld(t, pieces);
  const float z = t.position().z;
  Vector2 lo, hi;
  if (!ColliderGeometry::Extent(pieces, lo, hi)) return Bounds{t.position(), Vector3::zero()};
  const Vector2 centre = (lo + hi) * 0.5f;
  return Bounds{Vector3{centre.x, centre.y, z}, Vector3{hi.x - lo.x, hi.y - lo.y, 0.0f}};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The walk starts at the collider's own object, so the nearest body wins; a disabled one is
  // passed over and the search goes on upwards.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb != nullptr && rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (mRecord == nullptr) return false;
  mRecord->world->PrepareForQuery();
  // Tested again because the world has run in between, and the record is the world's to change.
  if (mRecord == nullptr) return false;
  const b2Body* body = mRecord->body();
  if (body == nullptr || !body->IsEnabled()) return false;
  for (const b2Fixture* f : mRecord->fixtures) {
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return mRecord != nullptr && mRecord->world->contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
  return mRecord != nullptr && mRecord->world->contacts().IsTouchingLayers(*this, layerMask);
}

void Collider2D::ReadFields(const PrefabFields& fields) {
  if (fields.Has("isTrigger")) SetIsTrigger(fields.GetBool("isTrigger", mIsTrigger));
  if (fields.Has("offset")) SetOffset(fields.GetVector2("offset", mOffset));
  if (fields.Has("enabled")) SetEnabled(fields.GetBool("enabled", enabled()));
  ReadShapeFields(fields);
}

std::vector<Vector2> Collider2D::ReadPoints(const PrefabFields& fields, std::string_view key,
                                            const std::vector<Vector2>& fallback) {
  if (!fields.Has(key)) return fallback;
  const nlohmann::ordered_json& json = PrefabFieldsJson(fields).json();
  auto it = json.find(std::string(key));
  if (it == json.end()) return fallback;
  // One bad entry gives up the whole list: the points read so far are dropped and the fallback is
  // returned.
  const auto fail = [&](const char* why) {
    Log::Error(fields.context() + ": field \"" + std::string(key) + "\": " + why);
    return fallback;
  };
  if (!it->is_array()) return fail("expected an array of points [[x, y], ...]");
  std::vector<Vector2> points;
  // The first element decides the form: [0, 0, 1, 0, 1, 1] and [[0, 0], [1, 0], [1, 1]] give the
  // same three points. An empty array counts as nested and yields an empty list, not the fallback.
  const bool flat = !it->empty() && (*it)[0].is_number();
  if (flat) {
    if (it->size() % 2 != 0) return fail("a flat list of coordinates needs an even count");
    for (size_t i = 0; i < it->size(); i += 2) {
      if (!(*it)[i].is_number() || !(*it)[i + 1].is_number()) return fail("expected numbers");
      points.push_back({(*it)[i].get<float>(), (*it)[i + 1].get<float>()});
    }
    return points;
  }
  for (const auto& p : *it) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      return fail("expected an array of points [[x, y], ...]");
    }
    points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

}  // namespace eng
