#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

// Command record of the older player control.
class ActorCommand {
 public:
  enum class TYPE : int {
    NONE = 0,
    IDEL,
    PLAY_BEATEN_EFFECT,
    THROW_ITEM,
    USE_ITEM,
    CHANGE_WEAPON,
    MOVE_ATTACK,
    MOVE_EXPLORE,
    MOVE,
  };

  eng::Vector2 aimPosV2;
  eng::Handle<eng::GameObject> aimTarget;
  bool isPlayUseInteractiveItemAnimation = false;
  float localRangeVariable = 0.0f;
  TYPE type = TYPE::NONE;
};
