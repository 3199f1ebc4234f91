#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of contact, seen from the object that receives the event.
struct ContactPoint2D {
  Vector2 point;               // world units
  Vector2 normal;              // unit vector from the other collider towards the receiver
  float separation = 0.0f;     // negative when overlapping, in world units
  float normalImpulse = 0.0f;  // newton-seconds applied along the normal in the last step
  float tangentImpulse = 0.0f;
};

// What OnCollisionEnter2D / Stay / Exit receive. It is made for the call and
// not kept by the engine; its references read as null once their targets are
// destroyed. "Other" is always the far side: collider() is the collider that
// was hit, otherCollider() the receiver's own.
class Collision2D {
 public:
  Collision2D() = default;
  Collision2D(Collider2D* collider, Collider2D* otherCollider, Rigidbody2D* rigidbody, Rigidbody2D* otherRigidbody,
              std::vector<ContactPoint2D> contacts, Vector2 relativeVelocity);

  Collider2D* collider() const { return mCollider.get(); }
  Collider2D* otherCollider() const { return mOtherCollider.get(); }
  Rigidbody2D* rigidbody() const { return mRigidbody.get(); }
  Rigidbody2D* otherRigidbody() const { return mOtherRigidbody.get(); }
  // The object that was hit: the one of its rigidbody when the collider
  // rides on one, else the collider's own.
  GameObject* gameObject() const;
  Transform* transform() const;

  // Points of the contact; none on exit.
  const std::vector<ContactPoint2D>& contacts() const { return mContacts; }
  int contactCount() const { return static_cast<int>(mContacts.size()); }
  // Index out of range gives a zero contact.
  ContactPoint2D GetContact(int index) const;
  // Velocity of the other body relative to the receiver's, units per second.
  Vector2 relativeVelocity() const { return mRelativeVelocity; }

 private:
  Handle<Collider2D> mCollider;
  Handle<Collider2D> mOtherCollider;
  Handle<Rigidbody2D> mRigidbody;
  Handle<Rigidbody2D> mOtherRigidbody;
  std::vector<ContactPoint2D> mContacts;
  Vector2 mRelativeVelocity;
};

}  // namespace eng
