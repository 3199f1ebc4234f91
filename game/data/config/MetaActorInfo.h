#pragma once

#include <cstdint>
#include <string>

// One row of the actor table: a zombie, boss or NPC.
class MetaActorInfo {
 public:
  std::string ID;
  std::string prefabID;     // object template name, resolved through MetaPrefabPath
  int32_t enemyValue = 0;   // cost in a zombie budget; must be positive for actors in a zombie list
  int32_t blood = 0;        // starting blood and blood-bar maximum
  int32_t attack = 0;
  int32_t dropChestPercent = 0;  // 0..100
  std::string dropMissionItemID;  // empty for none
};
