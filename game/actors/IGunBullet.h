#pragma once

#include "engine/core/Vector2.h"

#include <memory>

namespace eng {
class GameObject;
}
class HitInfoData;

// A fired bullet: it flies along direction and hands hit to its target.
// Implemented by the bullet templates' component; every shooter (player,
// armed NPC) fires through it.
class IGunBullet {
 public:
  virtual ~IGunBullet() = default;
  // direction is (1, 0) or (-1, 0); shooter decides whose side area hits take.
  virtual void Shoot(eng::Vector2 direction, eng::GameObject* target, const std::shared_ptr<HitInfoData>& hit,
                     eng::GameObject* shooter) = 0;
};
