/*
 * Clears only the horizontal velocity, so a falling body keeps falling; without a rigid body
 * nothing happens.
 */
#include "game/actors/tasks/player/ActorBodyStop.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/actors/ActorBTObjectHolderBasic.h"

void StopBody(ActorBTObjectHolderBasic& holder) {
  if (!holder.rigid2D) return;
  const eng::Vector2 v = holder.rigid2D->velocity();
  holder.rigid2D->SetVelocity({0.0f, v.y});
}
