/*
 * Copies the target's position each frame through a transform handle cached in Awake.
 */
#include "game/actors/ActorFollowNode.h"

#include "engine/core/GameObject.h"

void ActorFollowNode::Awake() { mTarns = &transform(); }

void ActorFollowNode::Update() {
  if (!target) {
    eng::Destroy(&gameObject());
    return;
  }
  if (mTarns) mTarns->SetPosition(target->position());
}
