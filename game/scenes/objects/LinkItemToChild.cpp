#include "game/scenes/objects/LinkItemToChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// A collider on a body moves with that body: the body's object rides.
eng::Transform& Rider(eng::Collider2D& collider) {
  eng::Rigidbody2D* body = collider.attachedRigidbody();
  return body ? body->transform() : collider.transform();
}

}  // namespace

void LinkItemToChild::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::Transform& rider = Rider(other);
  if (transform().IsChildOf(rider)) return;  // itself or an ancestor of it
  rider.SetParent(&transform());
}

void LinkItemToChild::OnTriggerExit2D(eng::Collider2D& other) {
  eng::Transform& rider = Rider(other);
  if (rider.parent() != &transform()) return;
  rider.SetParent(nullptr);
}
