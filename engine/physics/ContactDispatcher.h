#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collision2D.h"

#include <vector>

namespace eng {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

// A contact or trigger event recorded by the world, seen from side a.
struct ContactEvent {
  enum class Phase { Enter, Stay, Exit };

  Phase phase = Phase::Enter;
  bool trigger = false;
  Handle<Collider2D> a;
  Handle<Collider2D> b;
  Handle<Rigidbody2D> bodyA;  // the rigidbodies they rode on when recorded
  Handle<Rigidbody2D> bodyB;
  std::vector<ContactPoint2D> points;  // normals point from b towards a
  Vector2 relativeVelocity;            // velocity of b relative to a
};

// Hands recorded events to the components of both sides: every component of
// each collider's object and, when the collider rides on a rigidbody of
// another object, of that object too, disabled components included (the
// physics components themselves excepted). The receivers of a side are taken
// before its first hook runs; components added by a hook hear the next event. An
// object inactive or being destroyed gets nothing, and nothing is sent to or
// about a collider destroyed meanwhile. An exception escaping a hook is
// logged and delivery goes on.
class ContactDispatcher {
 public:
  static void Deliver(const std::vector<ContactEvent>& events);

 private:
  static void DeliverSide(const ContactEvent& event, bool sideA);
  // The components of object that take contact hooks, taken before any hook runs.
  static std::vector<Handle<Component>> Receivers(const GameObject& object);
  static void DeliverTo(const Handle<GameObject>& target, const std::vector<Handle<Component>>& receivers,
                        const ContactEvent& event, const Handle<Collider2D>& other, const Collision2D* collision);
  static bool Receives(const Component& component);
};

}  // namespace eng
