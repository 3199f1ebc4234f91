/*
 * Holds one contact as its receiver sees it and looks its handles up on each call, so an answer
 * can change during a callback if something is destroyed.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collision2D::Collision2D(Collider2D* collider, Collider2D* otherCollider, Rigidbody2D* rigidbody,
                         Rigidbody2D* otherRigidbody, std::vector<ContactPoint2D> contacts, Vector2 relativeVelocity)
    : mCollider(collider),
      mOtherCollider(otherCollider),
      mRigidbody(rigidbody),
      mOtherRigidbody(otherRigidbody),
      mContacts(std::move(contacts)),
      mRelativeVelocity(relativeVelocity) {}

// Should the rigidbody be gone while the collider remains, this falls back to the collider's own
// object; with both gone it is null.
GameObject* Collision2D::gameObject() const {
  if (Rigidbody2D* body = rigidbody()) return &body->gameObject();
  if (Collider2D* c = collider()) return &c->gameObject();
  return nullptr;
}

Transform* Collision2D::transform() const {
  GameObject* object = gameObject();
  return object ? &object->transform() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return {};
  return mContacts[static_cast<size_t>(index)];
}

}  // namespace eng
