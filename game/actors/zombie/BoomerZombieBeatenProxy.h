#pragma once

#include "game/actors/zombie/ZombieBeatenProxy.h"

#include <memory>

namespace eng {
class Prefab;
}

// The boomer's death: a body burst and the BoomFX blast 1 unit above its
// feet, and an area hit of the boomer's attack value on everyone within
// HIT_RANGE. It never leaves a chest.
//
// Template fields: "BoomFX" (template path).
class BoomerZombieBeatenProxy : public ZombieBeatenProxy {
 public:
  static constexpr float HIT_RANGE = 1.5f;

  void OnActorDead() override;

  void ReadFields(const eng::PrefabFields& fields) override;

  std::shared_ptr<eng::Prefab> BoomFX;
};
