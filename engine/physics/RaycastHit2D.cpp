/*
 * Works out the rigidbody, object and transform from the collider handle at each call, so answers
 * reflect the collider now, not when it was hit.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Rigidbody2D* RaycastHit2D::rigidbody() const {
  Collider2D* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
  GameObject* object = gameObject();
  return object ? &object->transform() : nullptr;
}

GameObject* RaycastHit2D::gameObject() const {
  if (Rigidbody2D* body = rigidbody()) return &body->gameObject();
  if (Collider2D* c = collider()) return &c->gameObject();
  return nullptr;
}

}  // namespace eng
