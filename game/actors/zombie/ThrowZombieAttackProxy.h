#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/actors/zombie/BasicZombieAttackProxy.h"

#include <memory>

namespace eng {
class Prefab;
}

// The thrower: both attacks throw ThrowItemPrefab from throwStartPH, carrying
// the zombie's attack value.
//
// Template fields (besides the base's): "ThrowItemPrefab" (template path),
// "throwStartPH" (path in the template; the actor's own position when unset).
class ThrowZombieAttackProxy : public BasicZombieAttackProxy {
 public:
  void NormalAttack(IAttackableObject* target) override;
  void SkillAttack(IAttackableObject* target) override;

  void ReadFields(const eng::PrefabFields& fields) override;

  std::shared_ptr<eng::Prefab> ThrowItemPrefab;
  eng::Handle<eng::Transform> throwStartPH;
};
