#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/actors/ActorCommandArgBasic.h"
#include "game/actors/BDConfig.h"

// One order on a zombie's (or NPC's, or boss's) command stack.
class ZombieCommandArgBD : public ActorCommandArgBasic {
 public:
  enum class COMMAND_TYPE : int { NONE = 0, IDEL, ALERT, CHASE_ATTACK, BEATEN, DIDE_CHEST, BREAK };

  ZombieCommandArgBD() = default;
  ZombieCommandArgBD(COMMAND_TYPE type, eng::GameObject* aim) : commandType(type), aimTarget(aim) {}

  // The aim target's world position; zero without one.
  eng::Vector3 TargetPosV3() const override;
  // Idling always has its target; any other command while its aim target lives.
  bool IsHaveCommandTarget() const override;

  // Throws std::out_of_range naming "_targetType" for an unknown value.
  eng::GameObject* GetTargetByType(BDConfig::ZOMBIE_TARGET_TYPE targetType) const;

  COMMAND_TYPE commandType = COMMAND_TYPE::NONE;
  eng::Handle<eng::GameObject> aimTarget;
  eng::Handle<eng::GameObject> currentAttackTarget;
  eng::Handle<eng::GameObject> currentMoveToTarget;
};
