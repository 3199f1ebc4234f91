#pragma once

namespace eng {
class GameObject;
}

// A pooled burst that a skill bullet sets off: told who threw it before it
// explodes, so its fire counts as that actor's hits.
class IThrownBurst {
 public:
  virtual ~IThrownBurst() = default;
  virtual void SetBurstAttacker(eng::GameObject* attacker) = 0;
};
