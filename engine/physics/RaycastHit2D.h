#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One ray hit. Empty (false) when nothing was hit; its collider reads as
// null once destroyed, so a hit kept in a buffer never dangles.
struct RaycastHit2D {
  Vector2 point;          // world units; the ray's origin when it starts inside the collider
  Vector2 normal;         // surface normal; minus the ray's direction when it starts inside
  float distance = 0.0f;  // from the origin, world units; 0 when it starts inside
  float fraction = 0.0f;  // distance / the query's distance

  RaycastHit2D() = default;
  explicit RaycastHit2D(Collider2D* hit) : mCollider(hit) {}

  Collider2D* collider() const { return mCollider.get(); }
  Rigidbody2D* rigidbody() const;
  // The object hit: the rigidbody's when the collider rides on one, else the collider's.
  Transform* transform() const;
  GameObject* gameObject() const;
  explicit operator bool() const { return collider() != nullptr; }

 private:
  Handle<Collider2D> mCollider;
};

}  // namespace eng
