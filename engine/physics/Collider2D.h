#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderGeometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class Rigidbody2D;
struct ColliderRecord;

// Base of the 2D colliders. A collider is in the physics world while it is
// enabled and its object is active. It rides on the body of the nearest
// active, enabled Rigidbody2D on its object or an ancestor; without one it is
// a static body of its own. Its shape follows its object's transform,
// including scale and mirroring. Layer changes of its object take effect at
// the next step (queries see them at once).
//
// Contact events (OnCollision...2D when both are solid, OnTrigger...2D when
// either is a trigger): Enter in the step two colliders start touching, Stay
// in every later step while they touch (sleeping bodies included), Exit in
// the step they part. They are collected during the step and delivered right
// after it, still inside the fixed step. A collider that leaves the world
// (disabled, its object deactivated or destroyed, its rigidbody disabled, not
// simulated or changing type) ends its contacts at once: the exits are
// delivered right then, while both colliders still exist, to each side whose
// object is still active and not being destroyed. So a zone always hears an
// exit for everything that entered it, and an object that was switched off
// hears nothing. Quitting the application ends contacts silently.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A trigger (sensor) reports OnTrigger... and never pushes anything.
  bool isTrigger() const { return mIsTrigger; }
  void SetIsTrigger(bool trigger);
  // Centre of the shape in the object's local space, before scale.
  Vector2 offset() const { return mOffset; }
  void SetOffset(Vector2 offset);

  // World extent of the shape as the transforms are now, also while the
  // collider is out of the world (disabled or inactive).
  Bounds bounds() const;
  // The body it rides on; null for a collider with a static body of its own.
  Rigidbody2D* attachedRigidbody() const;
  // Point inside the shape as last synchronised with the world; false while
  // out of the world.
  bool OverlapPoint(Vector2 point) const;
  // In contact (or, for triggers, overlapping) after the last step.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;

  // Template fields: "isTrigger", "offset" [x, y], "enabled", then ReadShapeFields.
  void ReadFields(const PrefabFields& fields) final;

  // The shape in the object's local space (offset applied, before scale).
  virtual void AppendLocalPieces(std::vector<ShapePiece>& out) const = 0;

 protected:
  Collider2D();

  void OnEnable() override;
  void OnDisable() override;

  // A shape's own template fields.
  virtual void ReadShapeFields(const PrefabFields& fields) { (void)fields; }

  // A shape field changed: the world rebuilds the fixtures before its next use.
  void MarkShapeChanged();
  // [[x, y], ...] or a flat [x, y, x, y, ...] under key; errors logged with the template's context.
  static std::vector<Vector2> ReadPoints(const PrefabFields& fields, std::string_view key,
                                         const std::vector<Vector2>& fallback);

 private:
  friend class PhysicsWorld;
  friend class Physics2D;

  bool mIsTrigger = false;
  Vector2 mOffset;
  ColliderRecord* mRecord = nullptr;  // owned by the physics world while in it
};

}  // namespace eng
