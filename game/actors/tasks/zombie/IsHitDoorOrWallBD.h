#pragma once

#include "engine/bt/Conditional.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <cstdint>

class PlayerObjectHolder;

// The player's static-block test: a ray along the player's facing on
// "PhysicStaicBlock", from RAYCAST_OFFSET_Y above its feet, as long as the row's hitPhysicTestRange (BODY_RAY) or
// as the distance to the command's attack target (ATTACK_BETWEEN). Success
// when it hits; Failure when the attack target is gone.
class IsHitDoorOrWallBD final : public eng::bt::Conditional {
 public:
  enum class RAYCAST_TYPE : int { BODY_RAY = 0, ATTACK_BETWEEN = 1 };

  RAYCAST_TYPE raycastType = RAYCAST_TYPE::BODY_RAY;

  void OnAwake() override;
  // Throws std::out_of_range for a raycastType outside the enumeration.
  eng::bt::TaskStatus OnUpdate() override;

 private:
  uint32_t mSearchLayer = 0;
  PlayerObjectHolder* mBodyObjectHolder = nullptr;
  std::array<eng::RaycastHit2D, 1> mResults;
};
