/*
 * Resolves the targets of a command through handles, so callers must expect null once a target is
 * gone.
 */
#include "game/actors/zombie/ZombieCommandArgBD.h"

#include "engine/core/Transform.h"

#include <stdexcept>

eng::Vector3 ZombieCommandArgBD::TargetPosV3() const {
  eng::GameObject* aim = aimTarget.get();
  return aim != nullptr ? aim->transform().position() : eng::Vector3{};
}

bool ZombieCommandArgBD::IsHaveCommandTarget() const {
  // Idling needs no object, so it counts as having a target even when aimTarget is null.
  return commandType == COMMAND_TYPE::IDEL || aimTarget.get() != nullptr;
}

eng::GameObject* ZombieCommandArgBD::GetTargetByType(BDConfig::ZOMBIE_TARGET_TYPE targetType) const {
  switch (targetType) {
    case BDConfig::ZOMBIE_TARGET_TYPE::AIM_TARGET: return aimTarget.get();
    case BDConfig::ZOMBIE_TARGET_TYPE::ATTACK_TARGET: return currentAttackTarget.get();
    case BDConfig::ZOMBIE_TARGET_TYPE::MOVE_TO_TARGET: return currentMoveToTarget.get();
  }
  // Reached only by a value outside the three enumerators, such as one cast from a bad integer.
  throw std::out_of_range("_targetType");
}
