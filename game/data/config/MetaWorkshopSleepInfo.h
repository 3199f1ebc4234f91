#pragma once

#include <cstdint>

// One way of sleeping in a bed of a level.
class MetaWorkshopSleepInfo {
 public:
  int32_t level = 0;  // bed workshop level
  int32_t index = 0;  // option number within the level
  int32_t gainBloodPercent = 0;  // of maximum blood, rounded down
  int32_t gainEnergyPercent = 0;  // of maximum energy, rounded down
  int32_t hungryCost = 0;  // times the run's hungryCostPercent, rounded up
  int32_t timeCost = 0;  // game seconds slept
  int32_t sleepBuffTime = 0;  // game seconds of the rested buff after sleeping
};
