#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/actors/zombie/BasicZombieAttackProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Prefab;
}

// The chief boss: melee, and for its skill a thrown fire bullet followed by
// a wave of 3 or 4 zombies.
//
// Template fields (besides the base's): "SkillBulletPrefab" (template path);
// the bullet leaves from the child "SkillBulletPH".
class ChiefAttackProxy : public BasicZombieAttackProxy {
 public:
  static constexpr int WAVE_MIN = 3;
  static constexpr int WAVE_MAX = 5;  // exclusive
  static const std::vector<std::string>& WaveIds();

  void Initialize() override;
  void SkillAttack(IAttackableObject* target) override;

  void ReadFields(const eng::PrefabFields& fields) override;

  std::shared_ptr<eng::Prefab> SkillBulletPrefab;

  // The chief's skill for any actor: the bullet from anchor, then the wave.
  static void RunChiefSkill(const std::shared_ptr<eng::Prefab>& bullet, const eng::Transform* anchor,
                            eng::GameObject& actor);

 protected:
  eng::Handle<eng::Transform> mSkillBulletPH;
};
