#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/older/tasks/TargetSearch.h"

namespace older {

// The first attackable target in the facing direction (and behind, with
// isBothDirection) within the selected range, into returnedObject. Success when found.
class FindTargetInRange : public eng::bt::Action, public TargetSearch {
 public:
  eng::bt::Shared<ActorAttributeData> vo;
  ActorAttributeData::RANGE_TYPE rangeType = ActorAttributeData::RANGE_TYPE::VIEW_RANGE;
  bool isBothDirection = false;
  bool isOnlyCheckFirstOne = false;

  eng::bt::Shared<eng::Handle<eng::GameObject>> returnedObject;

  eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace older
