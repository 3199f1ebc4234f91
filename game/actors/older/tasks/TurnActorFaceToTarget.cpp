/*
 * Turns the actor in a single update with the facing rule of KeepMoveActor; without an aim x the
 * facing stays and the result is still Success.
 */
#include "game/actors/older/tasks/TurnActorFaceToTarget.h"

#include "engine/core/Transform.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/tasks/ActorAim.h"
#include "game/actors/older/tasks/KeepMoveActor.h"

#include <cmath>

namespace older {

eng::bt::TaskStatus TurnActorFaceToTarget::OnUpdate() {
  eng::GameObject* mover = targetGameObject.Value().get();
  if (mover == nullptr) mover = &gameObject();
  if (const std::optional<float> x = AimX(aimType, target.Value(), targetPosV2.Value())) {
    // The size is passed without its sign, so repeated turns only flip x.
    KeepMoveActor::FaceTowards(*mover, *x, vo.Value().originalFaceTo, std::fabs(mover->transform().localScale().x));
  }
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
