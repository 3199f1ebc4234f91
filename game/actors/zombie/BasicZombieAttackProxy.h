#pragma once

#include "game/actors/zombie/ActorAttackProxyBase.h"

#include <memory>

class HitInfoData;
class ZombieObjectHolder;

// The melee zombie: both attacks hit the current command's attack target
// for the actor's attack value. The skill gate is for the kinds that have a
// skill.
//
// Template fields: "skillGapTime", "skillRange".
class BasicZombieAttackProxy : public ActorAttackProxyBase {
 public:
  void Initialize() override;
  void NormalAttack(IAttackableObject* target) override;
  void SkillAttack(IAttackableObject* target) override;
  // The target is a "GoodGuy" within skillRange and skillGapTime has passed
  // since the last permission; a permission restarts the gap.
  virtual bool IsCanRunSkill();

  void ReadFields(const eng::PrefabFields& fields) override;

  float skillGapTime = 10.0f;
  float skillRange = 3.77f;

 protected:
  float mLastUseSkillTime = 0.0f;
  ZombieObjectHolder* mObjectHolder = nullptr;
  std::shared_ptr<HitInfoData> mHitInfo;
};
