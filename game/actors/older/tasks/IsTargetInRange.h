#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/ActorAttributeData.h"
#include "game/actors/BDConfig.h"

namespace older {

// Success when the target (object or point) is within the range on x, and,
// with isCheckSameFloor, stands on the same floor (floor points below both
// no more than 1.5 apart in height).
class IsTargetInRange : public eng::bt::Conditional {
 public:
  static constexpr float FLOOR_RAY_LENGTH = 10.0f;
  static constexpr float SAME_FLOOR_MAX_DY = 1.5f;
  static constexpr float FLOOR_DY_TOLERANCE = 1e-3f;

  BDConfig::AIM_TYPE aimType = BDConfig::AIM_TYPE::TARGET;
  eng::bt::Shared<eng::Handle<eng::GameObject>> target;
  eng::bt::Shared<eng::Vector2> targetPosV2;
  eng::bt::Shared<ActorAttributeData> vo;
  ActorAttributeData::RANGE_TYPE rangeType = ActorAttributeData::RANGE_TYPE::ATTACK_RANGE;
  bool isUseLocalRangeVariable = false;
  eng::bt::Shared<float> localRangeVariable;
  bool isBothDirection = false;
  bool isCheckSameFloor = false;

  eng::bt::TaskStatus OnUpdate() override;

 private:
  bool IsSameFloor(eng::Vector2 targetPoint) const;
};

}  // namespace older
