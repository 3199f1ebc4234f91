#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

#include <memory>

namespace eng {
class Prefab;
}
class ItemVo;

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
  // THROW_ITEM: what is thrown and the stack it is taken from when it flies.
  std::shared_ptr<eng::Prefab> throwItemPrefab;
  std::shared_ptr<ItemVo> itemVo;
};
