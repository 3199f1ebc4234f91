/*
 * Latches matching collisions in a flag as the relay reports them, so OnUpdate only has to read
 * it.
 */
#include "game/actors/older/tasks/IsHitObjectWithTag.h"

#include "engine/core/GameObject.h"
#include "game/actors/older/tasks/CollisionTagRelay.h"

namespace older {

void IsHitObjectWithTag::OnAwake() {
  CollisionTagRelay* relay = GetComponent<CollisionTagRelay>();
  if (relay == nullptr) relay = gameObject().AddComponent<CollisionTagRelay>();
  mRelay = relay;
  // The lambda captures this, so the id is kept for OnReset to take the listener out again.
  mListener = relay->Add([this](eng::GameObject& other) {
    if (BDUtils::IsInTagList(other.tag(), checkTagList)) mIsHit = true;
  });
}

eng::bt::TaskStatus IsHitObjectWithTag::OnUpdate() {
  return mIsHit ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
}

void IsHitObjectWithTag::OnReset() {
  if (CollisionTagRelay* relay = mRelay.get(); relay != nullptr && mListener >= 0) relay->Remove(mListener);
  // Back to -1, so a second reset skips the removal.
  mListener = -1;
}

}  // namespace older
