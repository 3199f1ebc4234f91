#pragma once

#include "game/data/config/GlobalConfig.h"

// Per-actor attributes of the older trees (their variable "vo").
class ActorAttributeData {
 public:
  enum class RANGE_TYPE : int {
    ATTACK_RANGE = 0,
    VIEW_RANGE,
    CHEASE_RANGE,
    CLOSE_TO_RANGE,
    HIT_PHYISC_TETS_RANGE,
  };

  float attackRange = 0.0f;
  float attackCoolDown = 0.0f;
  float chaseRange = 0.0f;
  float closeRange = 0.0f;
  int currentBlood = 0;
  float hitPhysicTestRange = 0.0f;
  float moveSpeedX = 0.0f;
  GlobalConfig::DIRECTION_2D originalFaceTo = GlobalConfig::DIRECTION_2D::LEFT;
  float viewRange = 0.0f;
  int bulletNum = 0;

  // The range the selector names; 0 (logged) for a value outside the enumeration.
  float GetRangeByType(RANGE_TYPE type) const;
};
