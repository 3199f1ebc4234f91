#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

// Success when the hit list exists and is not empty.
class IsHaveHitInfo : public eng::bt::Conditional {
 public:
  eng::bt::Shared<HitInfoDataList> variable;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
