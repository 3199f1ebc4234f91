#pragma once

#include "game/actors/BDConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
class ZombieCommandArgBD;
class ZombieObjectHolder;

// Small lookups shared by the zombie tree tasks.
class ZombieTaskUtils {
 public:
  // The holder's current command, or null.
  static std::shared_ptr<ZombieCommandArgBD> Command(const ZombieObjectHolder* holder);
  // The current command's target of that kind, or null (no holder, no command, gone).
  static eng::GameObject* Target(const ZombieObjectHolder* holder, BDConfig::ZOMBIE_TARGET_TYPE type);
  // Mask of the named layers.
  static uint32_t Mask(const std::vector<std::string>& layerNames);
  // +1 when the actor faces right, else -1.
  static float FaceSign(const ZombieObjectHolder& holder);
};
