#pragma once

#include "engine/bt/Action.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace eng {
class Prefab;
}

// The chief's skill run straight from the tree: throws SkillBulletPrefab
// from the actor's "SkillBulletPH" and calls in the chief's wave. Success.
class ChiefAttackTargetBD final : public eng::bt::Action {
 public:
  // Template path of the bullet, set in the tree asset.
  std::string SkillBulletPrefab;

  void OnAwake() override;
  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  std::shared_ptr<eng::Prefab> mSkillBulletPrefab;
  eng::Handle<eng::Transform> mSkillBulletPH;
};
