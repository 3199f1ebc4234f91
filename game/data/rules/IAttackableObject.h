#pragma once

#include <memory>

namespace eng {
class GameObject;
}
class HitInfoData;

// Anything that can be hit: actors, barricades, doors. Implemented by
// components, found on a scene object with GetComponent<IAttackableObject>().
class IAttackableObject {
 public:
  virtual ~IAttackableObject() = default;

  // Delivers one hit, synchronously inside the attacker's call.
  virtual void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) = 0;
  // A dead object is no longer a valid attack target.
  virtual bool IsDead() = 0;
  // The scene object that stands for it.
  virtual eng::GameObject* target() = 0;
};
