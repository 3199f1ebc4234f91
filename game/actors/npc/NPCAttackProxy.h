#pragma once

#include "engine/core/Handle.h"
#include "game/actors/zombie/ActorAttackProxyBase.h"

#include <memory>

namespace eng {
class Rigidbody2D;
}
class HitInfoData;
class MetaWeaponInfo;
class NPCObjectHolder;

// An NPC's weapon attack: a melee hit at once, or a shot (shell, spark,
// bullet, recoil). Both attacks are the same.
class NPCAttackProxy final : public ActorAttackProxyBase {
 public:
  void Initialize() override;
  void NormalAttack(IAttackableObject* target) override;
  void SkillAttack(IAttackableObject* target) override { NormalAttack(target); }

  // A fresh hit: a miss unless a draw falls below the weapon's missRate
  // (its chance to hit); critical hits do 1.5 times, rounded down.
  std::shared_ptr<HitInfoData> GetHitInfoData();

 private:
  void Shoot(IAttackableObject& target);

  NPCObjectHolder* mObjectHolder = nullptr;
  std::shared_ptr<MetaWeaponInfo> mWeaponMeta;
  eng::Handle<eng::Rigidbody2D> mRig2D;
};
