#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/actors/zombie/BasicZombieAttackProxy.h"

#include <memory>

namespace eng {
class Prefab;
}

// The monkey boss: melee, and for its skill a skill bullet thrown with its
// own strength, without thrower and without spin.
//
// Template fields (besides the base's): "throwStrength", "SkillBulletPrefab"
// (template path); the bullet leaves from the child "SkillBulletPH".
class MonkyBossAttackProxy : public BasicZombieAttackProxy {
 public:
  void Initialize() override;
  void SkillAttack(IAttackableObject* target) override;

  void ReadFields(const eng::PrefabFields& fields) override;

  float throwStrength = 10.0f;
  std::shared_ptr<eng::Prefab> SkillBulletPrefab;

 protected:
  eng::Handle<eng::Transform> mSkillBulletPH;
};
