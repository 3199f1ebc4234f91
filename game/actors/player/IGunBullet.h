#pragma once

#include "engine/core/Vector2.h"

#include <memory>

namespace eng {
class GameObject;
}
class HitInfoData;

// A fired bullet: it flies along direction and hands hit to what it strikes.
// Implemented by the bullet templates' component.
class IGunBullet {
 public:
  virtual ~IGunBullet() = default;
  virtual void Shoot(eng::Vector2 direction, eng::GameObject* target, const std::shared_ptr<HitInfoData>& hit,
                     eng::GameObject* shooter) = 0;
};
