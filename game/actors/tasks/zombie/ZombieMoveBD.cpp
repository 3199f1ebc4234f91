/*
 * Uses the holder's IsMoveActorBySpeed flag as the memory of whether the actor walks: OnUpdate
 * compares the wanted state with it and acts only on a difference. Stop is static, so code outside
 * this task can end a walk by the same steps.
 */
#include "game/actors/tasks/zombie/ZombieMoveBD.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/AnimationConfig.h"

namespace {

void Play(eng::GameObject& object, AnimationConfig::TRIGGER trigger) {
  if (auto* animator = object.GetComponent<eng::Animator>()) animator->SetTrigger(AnimationConfig::Name(trigger));
}

}  // namespace

void ZombieMoveBD::OnAwake() { mObjectHolder = GetComponent<ActorBTObjectHolderBasic>(); }

void ZombieMoveBD::Stop(ActorBTObjectHolderBasic& holder) {
  // Without this return, a repeated stop would trigger the idle clip again on each call.
  if (!holder.IsMoveActorBySpeed) return;
  holder.IsMoveActorBySpeed = false;
  // The y speed is kept, so a falling actor goes on falling.
  if (eng::Rigidbody2D* body = holder.rigid2D.get()) body->SetVelocity({0.0f, body->velocity().y});
  Play(holder.gameObject(), AnimationConfig::TRIGGER::playIdelTrigger);
}

eng::bt::TaskStatus ZombieMoveBD::OnUpdate() {
  if (mObjectHolder == nullptr) return eng::bt::TaskStatus::Failure;
  if (!isMove) {
    Stop(*mObjectHolder);
  } else if (!mObjectHolder->IsMoveActorBySpeed) {
    mObjectHolder->IsMoveActorBySpeed = true;
    Play(gameObject(), AnimationConfig::TRIGGER::playWalkTrigger);
  }
  return eng::bt::TaskStatus::Success;
}
