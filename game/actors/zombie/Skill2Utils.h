#pragma once

#include "engine/core/Vector3.h"

#include <cstdint>

namespace eng {
class GameObject;
struct RaycastHit2D;
class Transform;
}  // namespace eng
class ZombieObjectHolder;

// Small pieces shared by the second skills.
class Skill2Utils {
 public:
  // Mask of "PhysicItemBlock", "PhysicStaicBlock" and "Actor".
  static uint32_t CheckAroundMask();
  // The actor's facing as a unit vector along x.
  static eng::Vector2 FaceDir(const eng::Transform& actor, const ZombieObjectHolder* holder);
  // The object whose collider a ray hit.
  static eng::GameObject* HitObject(const eng::RaycastHit2D& hit);
};
