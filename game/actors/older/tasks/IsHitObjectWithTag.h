#pragma once

#include "engine/bt/Conditional.h"
#include "engine/core/Handle.h"
#include "game/actors/BDUtils.h"

class CollisionTagRelay;

namespace older {

// Success once the tree's object collided with an object whose tag is in
// checkTagList, until the task ends.
class IsHitObjectWithTag : public eng::bt::Conditional {
 public:
  BDUtils::TagList checkTagList;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnEnd() override { mIsHit = false; }
  void OnReset() override;

 private:
  eng::Handle<CollisionTagRelay> mRelay;
  int mListener = -1;
  bool mIsHit = false;
};

}  // namespace older
