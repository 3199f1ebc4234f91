#pragma once

#include "engine/core/Vector3.h"

#include <memory>

namespace eng {
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

// The throw of zombies and bosses: the object leaves at 30 degrees up in the
// facing direction (150 degrees when the actor's x scale is not positive).
class ZombieThrowHelper {
 public:
  static constexpr float THROW_ANGLE_RIGHT = 30.0f;
  static constexpr float THROW_ANGLE_LEFT = 150.0f;

  struct Throw {
    // Set as the object's thrower; null sets none.
    eng::GameObject* thrower = nullptr;
    // Impulse magnitude; <= 0 takes the object's own throwStrength.
    float strength = 0.0f;
    // Whether the object's torqueStrength spins it.
    bool spin = true;
  };

  // Makes the object at the world position and throws it for the actor.
  // Null without a template.
  static eng::GameObject* ThrowFrom(const std::shared_ptr<eng::Prefab>& prefab, eng::Vector3 at,
                                    const eng::Transform& actor, const Throw& how);
};
