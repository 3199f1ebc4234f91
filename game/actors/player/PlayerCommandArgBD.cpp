/*
 * Tells where a command aims and whether its target still exists, with targetKind choosing which
 * fields count. Ask IsHaveCommandTarget first: for a lost target TargetPosV3 gives the zero
 * vector, which could also be a real position.
 */
#include "game/actors/player/PlayerCommandArgBD.h"

#include "game/data/rules/IAttackableObject.h"

eng::Vector3 PlayerCommandArgBD::TargetPosV3() const {
  switch (targetKind) {
    case TARGET_KIND::ATTACK:
      return currentAttackTarget ? currentAttackTarget->transform().position() : eng::Vector3::zero();
    case TARGET_KIND::EXPLORE:
      // The place comes from moveAimTarget, but the target check looks at searchItemGo, so an
      // EXPLORE command needs both filled.
      return moveAimTarget ? moveAimTarget->position() : eng::Vector3::zero();
    case TARGET_KIND::MOVE:
      if (targetType == TARGET_TYPE::POS) return moveAimPosV3;
      return moveAimTarget ? moveAimTarget->position() : eng::Vector3::zero();
  }
  return eng::Vector3::zero();
}

bool PlayerCommandArgBD::IsHaveCommandTarget() const {
  switch (targetKind) {
    case TARGET_KIND::ATTACK: {
      if (!currentAttackTarget) return false;
      auto* attackable = currentAttackTarget->GetComponent<IAttackableObject>();
      // A dead target counts as lost even while its object is still in the scene.
      return attackable != nullptr && !attackable->IsDead();
    }
    case TARGET_KIND::EXPLORE:
      return GetSearchItem() != nullptr;
    case TARGET_KIND::MOVE:
      return targetType == TARGET_TYPE::POS || static_cast<bool>(moveAimTarget);
  }
  return false;
}

IInteractiveable* PlayerCommandArgBD::GetSearchItem() const { return searchItemGo ? searchItem : nullptr; }

void PlayerCommandArgBD::SetSearchItem(IInteractiveable* item, eng::GameObject* itemGo) {
  searchItem = itemGo != nullptr ? item : nullptr;
  searchItemGo = itemGo;
}
