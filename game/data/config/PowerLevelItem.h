#pragma once

#include <cstdint>
#include <string>

// One level of the vault's power room.
class PowerLevelItem {
 public:
  int32_t ID = 0;      // the power level
  int32_t output = 0;  // power made per hour
  int32_t volume = 0;  // the most power the room holds
  int32_t power = 0;   // paid to reach this level from the one below
  std::string room;    // room ids unlockable from this level, "5;6"
  int32_t num = 0;     // NPC workers the vault has
  std::string task;    // hiring need groups, "prop,count,group;..."
  int32_t heart = 0;   // hearts a successful hire gives
};
