/*
 * Walks by setting the body's horizontal velocity on each update, with no test for arrival.
 * OnStart settles the mover, its body and its size; OnUpdate turns the mover through FaceTowards
 * and uses the returned sign for the speed.
 */
#include "game/actors/older/tasks/KeepMoveActor.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/tasks/ActorAim.h"

#include <cmath>

namespace older {

float KeepMoveActor::FaceTowards(eng::GameObject& mover, float aimX, GlobalConfig::DIRECTION_2D originalFaceTo,
                                 float defaultScale) {
  // An equal x counts as left.
  const float s = aimX - mover.transform().position().x > 0.0f ? 1.0f : -1.0f;
  const float f = originalFaceTo == GlobalConfig::DIRECTION_2D::RIGHT ? 1.0f : -1.0f;
  const eng::Vector3 scale = mover.transform().localScale();
  // With art drawn facing left (f -1), an aim to the right (s 1) and size 2, x becomes -2, which
  // mirrors the art.
  mover.transform().SetLocalScale({s * f * defaultScale, defaultScale, scale.z});
  return s;
}

void KeepMoveActor::OnStart() {
  eng::GameObject* mover = targetGameObject.Value().get();
  if (mover == nullptr) mover = &gameObject();
  if (mover != mMover.get()) {
    mMover = mover;
    mBody = mover->GetComponent<eng::Rigidbody2D>();
  }
  mSpeed = 0.0f;
  // The absolute value drops the sign left by an earlier turn, which would otherwise reverse the
  // next one.
  mDefaultScale = std::fabs(mover->transform().localScale().x);
}

eng::bt::TaskStatus KeepMoveActor::OnUpdate() {
  eng::GameObject* mover = mMover.get();
  eng::Rigidbody2D* body = mBody.get();
  if (mover == nullptr || body == nullptr) {
    eng::Log::Warning("KeepMoveActor: the mover has no rigid body");
    return eng::bt::TaskStatus::Failure;
  }
  const std::optional<float> x = AimX(aimType, moveToTarget.Value(), moveToPosV2.Value());
  if (!x) return eng::bt::TaskStatus::Failure;
  const ActorAttributeData data = vo.Value();
  const float s = FaceTowards(*mover, *x, data.originalFaceTo, mDefaultScale);
  mSpeed = s * data.moveSpeedX;
  // The body's own y velocity is kept, so falling carries on.
  body->SetVelocity({mSpeed, body->velocity().y});
  return eng::bt::TaskStatus::Running;
}

}  // namespace older
