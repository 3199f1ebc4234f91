#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One hero skill.
class MetaSkill {
 public:
  static constexpr int32_t EFFECT_TYPE_EXTRA_HUNGRY = 1;
  static constexpr int32_t EFFECT_TYPE_MORE_BLOOD = 2;
  static constexpr int32_t EFFECT_TYPE_CHEST_EXTRA_GAIN = 3;
  static constexpr int32_t EFFECT_TYPE_TOOL_WORKSHOP_DOUBLE = 4;
  static constexpr int32_t EFFECT_TYPE_FOOD_WORKSHOP_DOUBLE = 5;
  static constexpr int32_t EFFECT_TYPE_MORE_HUNGRY = 6;
  static constexpr int32_t EFFECT_TYPE_MORE_ENERGY = 7;
  static constexpr int32_t EFFECT_TYPE_HIT_CRITICAL = 8;

  std::string ID;  // "Skill01" ...
  int32_t effectType = 0;  // one of the EFFECT_TYPE_ constants
  std::vector<int32_t> effectValueList;  // the value at level 1, 2, ...
  std::vector<int32_t> levelUpChipCostList;  // chips from level 1 to 2, 2 to 3, ...
  int32_t turnChipValue = 0;  // chips a skill item gives once the skill is at its highest level
};
