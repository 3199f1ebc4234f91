/*
 * Box2D locks its world while stepping, so events are delivered after Step returns, when handlers
 * can change bodies.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

PhysicsSystem::PhysicsSystem() : mWorld(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::OnFixedStep() {
  mWorld->Step(Time::fixedDeltaTime());
  mWorld->DeliverPending();
}

}  // namespace eng
