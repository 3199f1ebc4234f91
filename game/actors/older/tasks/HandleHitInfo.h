#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "game/actors/older/OlderTreeTypes.h"

namespace older {

// Clears the hit list; Success.
class HandleHitInfo : public eng::bt::Action {
 public:
  eng::bt::Shared<HitInfoDataList> hitInfoList;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
