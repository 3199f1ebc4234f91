/*
 * Gives an action its scene object, transform and wrapper task; before Initialize, GetComponent
 * returns null.
 */
#include "game/actors/player/RealTaskActionBase.h"

#include <stdexcept>

std::string RealTaskActionBase::GetID() const { throw std::logic_error("RealTaskActionBase: GetID not overridden"); }

void RealTaskActionBase::Initialize(eng::GameObject* object, eng::Transform* anchor, WrapTaskAction* target) {
  gameObject = object;
  transform = anchor;
  mTarget = target;
}
