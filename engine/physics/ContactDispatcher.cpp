/*
 * Turns collected contact events into calls on the components of both objects. Deliver passes each
 * event to its two sides; DeliverSide finds who listens there and builds the collision from that
 * side's view, and DeliverTo makes the calls. A callback may destroy or deactivate anything, so
 * targets are held by handle and checked again before each call. An exception from a callback is
 * logged and the remaining receivers are still served.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

namespace eng {

namespace {

bool Alive(const Object* object) { return object != nullptr && object->liveToken()->alive; }

// Active, and neither it nor an ancestor is on its way out.
bool Eligible(const GameObject& object) {
  if (!Alive(&object) || !object.activeInHierarchy()) return false;
  // An ancestor being destroyed takes this object with it, so the whole chain is checked as well
  // as the object's own flag.
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject().IsDestroying()) return false;
  }
  return true;
}

std::string TypeName(const Component& component) {
  int status = 0;
  // The demangled name is allocated with malloc and has to be freed here; if demangling fails, the
  // raw type name is used.
  char* out = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && out != nullptr) ? out : typeid(component).name();
  std::free(out);
  return name;
}

const char* HookName(ContactEvent::Phase phase, bool trigger) {
  switch (phase) {
    case ContactEvent::Phase::Enter: return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactEvent::Phase::Stay: return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactEvent::Phase::Exit: return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
  }
  return "?";
}

}  // namespace

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events) {
  // Quitting tears every object down; their contacts end without a word.
  if (Runtime::instance().isQuitting()) return;
  for (const ContactEvent& event : events) {
    DeliverSide(event, true);
    DeliverSide(event, false);
  }
}

void ContactDispatcher::DeliverSide(const ContactEvent& event, bool sideA) {
  Collider2D* self = (sideA ? event.a : event.b).get();
  Handle<Collider2D> other = sideA ? event.b : event.a;
  // With either collider gone there is nothing to report to this side; the other side runs into
  // the same test.
  if (self == nullptr || other.get() == nullptr) return;
  Rigidbody2D* selfBody = (sideA ? event.bodyA : event.bodyB).get();
  Rigidbody2D* otherBody = (sideA ? event.bodyB : event.bodyA).get();

  Handle<GameObject> own(&self->gameObject());
  Handle<GameObject> carrier;
  // Set only when the body sits on a different object, such as a parent; otherwise the same
  // components would be called twice.
  if (selfBody != nullptr && &selfBody->gameObject() != own.get()) carrier = &selfBody->gameObject();
  // Most objects (walls, floors) have no one listening: skip the event there.
  std::vector<Handle<Component>> ownReceivers = Receivers(*own);
  std::vector<Handle<Component>> carrierReceivers;
  if (carrier) carrierReceivers = Receivers(*carrier);
  if (ownReceivers.empty() && carrierReceivers.empty()) return;

  // Stays empty for triggers, and the null pointer made from it is what selects the trigger
  // callbacks in DeliverTo.
  std::optional<Collision2D> collision;
  if (!event.trigger) {
    // Copied because the event serves both sides. Normals and velocity are stored as side A sees
    // them, so B gets them negated: a relative velocity of (3, 0) reads (-3, 0) there.
    std::vector<ContactPoint2D> points = event.points;
    if (!sideA) {
      for (ContactPoint2D& p : points) p.normal = -p.normal;
    }
    collision.emplace(other.get(), self, otherBody, selfBody, std::move(points),
                      sideA ? event.relativeVelocity : -event.relativeVelocity);
  }
  const Collision2D* c = collision ? &*collision : nullptr;
  DeliverTo(own, ownReceivers, event, other, c);
  DeliverTo(carrier, carrierReceivers, event, other, c);
}

// Takes a snapshot of handles, since a callback may add or remove components while the event is
// being delivered. A component added meanwhile does not hear this event.
std::vector<Handle<Component>> ContactDispatcher::Receivers(const GameObject& object) {
  std::vector<Handle<Component>> out;
  if (!Eligible(object)) return out;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    // The physics components themselves have nothing to hear.
    if (c == &object.transform() || !Receives(*c) || dynamic_cast<Collider2D*>(c) != nullptr ||
        dynamic_cast<Rigidbody2D*>(c) != nullptr) {
      continue;
    }
    out.emplace_back(c);
  }
  return out;
}

void ContactDispatcher::DeliverTo(const Handle<GameObject>& target, const std::vector<Handle<Component>>& receivers,
                                  const ContactEvent& event, const Handle<Collider2D>& other,
                                  const Collision2D* collision) {
  const char* hook = HookName(event.phase, event.trigger);
  for (const Handle<Component>& h : receivers) {
    Component* c = h.get();
    // A receiver that has gone is skipped alone, whereas losing the target object or the other
    // collider ends delivery for all the rest.
    if (c == nullptr || !Receives(*c)) continue;
    if (target.get() == nullptr || !Eligible(*target) || other.get() == nullptr) return;
    try {
      Collider2D& o = *other;
      switch (event.phase) {
        case ContactEvent::Phase::Enter:
          if (collision) c->OnCollisionEnter2D(*collision); else c->OnTriggerEnter2D(o);
          break;
        case ContactEvent::Phase::Stay:
          if (collision) c->OnCollisionStay2D(*collision); else c->OnTriggerStay2D(o);
          break;
        case ContactEvent::Phase::Exit:
          if (collision) c->OnCollisionExit2D(*collision); else c->OnTriggerExit2D(o);
          break;
      }
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Exception in {}.{} on '{}': {}", TypeName(*c), hook, c->name(), e.what()));
    } catch (...) {
      Log::Error(fmt::format("Exception in {}.{} on '{}': unknown exception", TypeName(*c), hook, c->name()));
    }
  }
}

// Looks at awakening and destruction only; whether the component is enabled plays no part here.
bool ContactDispatcher::Receives(const Component& component) {
  return component.mAwoken && !component.mDestroyStarted && !component.mDestroyRequested;
}

}  // namespace eng
