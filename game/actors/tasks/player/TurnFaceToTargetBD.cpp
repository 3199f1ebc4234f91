/*
 * Turns the actor towards its command's target by rewriting its local scale, allowing for art
 * drawn facing left.
 */
#include "game/actors/tasks/player/TurnFaceToTargetBD.h"

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/ActorCommandArgBasic.h"
#include "game/data/config/MetaActorAttributeData.h"

using eng::bt::TaskStatus;

void TurnFaceToTargetBD::OnAwake() {
  mObjectHolder = GetComponent<ActorBTObjectHolderBasic>();
}

TaskStatus TurnFaceToTargetBD::OnUpdate() {
  if (mObjectHolder == nullptr || !mObjectHolder->actorCommand) return TaskStatus::Success;
  const float dx = mObjectHolder->actorCommand->TargetPosV3().x - transform().position().x;
  float s = dx > 0.0f ? 1.0f : -1.0f;
  const auto* row = mObjectHolder->metaActorProperty;
  // A target at 5 and an actor at 3 give s = 1; art that faces left by default needs -1 to look
  // right. An equal x counts as a target on the left.
  if (row != nullptr && row->originalFaceTo == MetaActorAttributeData::LEFT) s = -s;
  transform().SetLocalScale({s, 1.0f, 0.0f});
  return TaskStatus::Success;
}
