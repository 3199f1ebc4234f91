/*
 * Makes the rigidbody and collider types known to the component registry, under names equal to
 * their class names.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

void RegisterPhysicsComponents() {
  // The names are plain strings, so renaming a class leaves its registered name unchanged.
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace eng
