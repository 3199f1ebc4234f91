#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/actors/ActorCommandArgBasic.h"

#include <memory>

namespace eng {
class Prefab;
}
class IInteractiveable;
class ItemVo;
class MetaWeaponInfo;

// One command of the player, made by whoever pushes it and shared by
// reference: an interrupted command resumes as the same record.
class PlayerCommandArgBD : public ActorCommandArgBasic {
 public:
  enum class COMMAND_TYPE : int {
    NONE = 0,
    IDEL = 1,
    PLAY_BEATEN_EFFECT = 2,
    THROW_ITEM = 3,
    USE_ITEM = 4,
    CHANGE_WEAPON = 5,
    ATTACK = 6,
    EXPLORE = 7,
    MOVE = 8,
    BEATEN = 9,
  };
  enum class TARGET_KIND : int { ATTACK = 0, EXPLORE = 1, MOVE = 2 };
  enum class TARGET_TYPE : int { TRANSFROM = 0, POS = 1 };

  eng::Vector3 TargetPosV3() const override;
  // EXPLORE also needs the searched object itself to be alive.
  bool IsHaveCommandTarget() const override;

  // The searched object, or null once its scene object is gone.
  IInteractiveable* GetSearchItem() const;
  void SetSearchItem(IInteractiveable* item, eng::GameObject* itemGo);

  COMMAND_TYPE commandType = COMMAND_TYPE::NONE;
  TARGET_KIND targetKind = TARGET_KIND::ATTACK;
  TARGET_TYPE targetType = TARGET_TYPE::TRANSFROM;
  std::shared_ptr<MetaWeaponInfo> weaponMeta;
  float stopDistance = 0.0f;
  eng::Handle<eng::GameObject> currentAttackTarget;
  eng::Handle<eng::GameObject> searchItemGo;
  std::shared_ptr<eng::Prefab> ThrowOrEatItemPrefab;
  std::shared_ptr<ItemVo> throwOrEatItemVo;
  eng::Handle<eng::Transform> moveAimTarget;
  eng::Vector3 moveAimPosV3;

 private:
  IInteractiveable* searchItem = nullptr;  // valid while searchItemGo lives
};
