#pragma once

namespace eng {
class GameObject;
}

// Anything the player or a zombie throws.
class IThrowableObject {
 public:
  virtual ~IThrowableObject() = default;

  // Set by the thrower before the impulse.
  virtual void thrower(eng::GameObject* thrower) = 0;
  // Magnitude of the throw impulse.
  virtual float throwStrength() const = 0;
  // Spin given at the throw; 0 means none.
  virtual float torqueStrength() const = 0;
};
