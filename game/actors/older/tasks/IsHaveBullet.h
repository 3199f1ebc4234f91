#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "game/actors/ActorAttributeData.h"

namespace older {

// Failure when the attributes say no bullet is left (0); -1, a weapon
// without bullets, passes.
class IsHaveBullet : public eng::bt::Conditional {
 public:
  eng::bt::Shared<ActorAttributeData> vo;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
