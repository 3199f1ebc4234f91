#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaSkill.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The hero skills (asset "SkillConfig"), searched front to back. The default
// skill "Skill01" has no levels and no effect, whatever its row says.
class MetaSkillConfig : public MetaConfigTable<MetaSkillConfig> {
 public:
  // Reads {"skillList": [...]}. Throws ConfigLoadError on bad JSON or a member
  // of the wrong type, and then stays empty. A table already filled ignores a
  // second call (logged).
  void Initialize(std::string_view jsonText);

  // The first skill with that ID; null, without a log, when absent.
  const MetaSkill* GetSkillMeta(std::string_view metaID) const;

  // 1 for "Skill01", otherwise the number of level-up costs + 1.
  int32_t GetSkillMaxLevel(std::string_view metaID) const;
  // Chips to go from nowLevel to nowLevel + 1: 0 for "Skill01" and for level 0.
  int32_t GetLevelUpChipCost(std::string_view metaID, int32_t nowLevel) const;
  // The effect value at nowLevel: 0 for "Skill01" and for levels below 1.
  int32_t GetEffectValue(std::string_view metaID, int32_t nowLevel) const;
  // The skill's turnChipValue.
  int32_t GetSkillTurnChipNum(std::string_view metaID) const;
  // An id without a row (other than "Skill01") and a level beyond its list
  // give 0 from the four above, with an error line.

  // Never resized after Initialize.
  std::vector<MetaSkill> skillList;

 private:
  friend class MetaConfigTable<MetaSkillConfig>;
  MetaSkillConfig() = default;

  // GetSkillMeta, with an error line on a miss.
  const MetaSkill* GetSkillMetaOrLog(std::string_view metaID) const;
};
