#pragma once

#include "engine/bt/Action.h"

#include <cstdint>

namespace eng {
class GameObject;
struct Vector2;
}  // namespace eng
class ZombieObjectHolder;

// Looks right, then left, for the first enemy within view range on the
// "Actor" layer; unless a "Wall" or "Door" stands between, sends
// ZOMBIE_FOUND_ENEMEY with it to the own tree. Always Success.
class ZombieDetectRoundBD final : public eng::bt::Action {
 public:
  static constexpr float EYE_HEIGHT = 0.5f;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  eng::GameObject* Look(eng::Vector2 origin, float dirX, float range, const char* enemyTag) const;

  ZombieObjectHolder* mObjectHolder = nullptr;
  uint32_t mActorCheckLayer = 0;
  uint32_t mPhysicCheckLayer = 0;
};
