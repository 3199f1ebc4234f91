/*
 * Zeroes the x velocity and keeps y, so falling carries on; without a body it still succeeds.
 */
#include "game/actors/older/tasks/StopMoveActor.h"

#include "engine/physics/Rigidbody2D.h"

namespace older {

eng::bt::TaskStatus StopMoveActor::OnUpdate() {
  if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0.0f, body->velocity().y});
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
