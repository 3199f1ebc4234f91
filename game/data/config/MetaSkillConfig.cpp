/*
 * Loads the hero skills and answers questions about their levels, costs and effects. Initialize
 * fills skillList, and each query then scans it for the id and reads one value from the row found.
 * Queries that depend on a level go through ValueAtLevel, which turns a level counted from 1 into
 * a list position. Misses are logged and answered with 0, so callers get no separate error signal.
 */
#include "game/data/config/MetaSkillConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

#include <string>

namespace {

constexpr const char* TABLE = "SkillConfig";
// The default skill; the same id as GlobalConfig's default skill.
constexpr std::string_view DEFAULT_SKILL_META_ID = "Skill01";

void ReadSkill(const MetaJson& reader, const MetaJson::Json& row, MetaSkill& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "effectType", out.effectType);
  reader.Field(row, "effectValueList", out.effectValueList);
  reader.Field(row, "levelUpChipCostList", out.levelUpChipCostList);
  reader.Field(row, "turnChipValue", out.turnChipValue);
}

// list[level - 1]; 0, logged, beyond the list.
int32_t ValueAtLevel(const std::vector<int32_t>& list, int32_t level, std::string_view metaID, const char* what) {
  // The test for level >= 1 comes first because a negative level cast to size_t would become a
  // huge number. With the list {5, 8}, level 2 gives 8 and level 3 is logged.
  if (level >= 1 && static_cast<std::size_t>(level) <= list.size()) return list[static_cast<std::size_t>(level) - 1];
  eng::Log::Error("Skill " + std::string(metaID) + " has no " + what + " for level " + std::to_string(level));
  return 0;
}

}  // namespace

void MetaSkillConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaSkill> skills;
    reader.RootList(root, "skillList", skills, ReadSkill);

    skillList = std::move(skills);
  });
}

const MetaSkill* MetaSkillConfig::GetSkillMeta(std::string_view metaID) const {
  for (const MetaSkill& skill : skillList) {
    if (skill.ID == metaID) return &skill;
  }
  return nullptr;
}

const MetaSkill* MetaSkillConfig::GetSkillMetaOrLog(std::string_view metaID) const {
  const MetaSkill* skill = GetSkillMeta(metaID);
  if (!skill) eng::Log::Error("Can't find skill meta with ID: " + std::string(metaID));
  return skill;
}

int32_t MetaSkillConfig::GetSkillMaxLevel(std::string_view metaID) const {
  // Answered before the lookup, so the default skill needs no row here and a cost list in its row
  // has no effect.
  if (metaID == DEFAULT_SKILL_META_ID) return 1;
  const MetaSkill* skill = GetSkillMetaOrLog(metaID);
  // Each cost is one step up, so two costs mean levels 1, 2 and 3.
  return skill ? static_cast<int32_t>(skill->levelUpChipCostList.size()) + 1 : 0;
}

int32_t MetaSkillConfig::GetLevelUpChipCost(std::string_view metaID, int32_t nowLevel) const {
  // Level 0 is answered quietly, while a negative level goes on to ValueAtLevel and is logged. So
  // is the highest level, which has no next cost: with costs {10, 20}, level 2 gives 20 and level
  // 3 gives 0.
  if (metaID == DEFAULT_SKILL_META_ID || nowLevel == 0) return 0;
  const MetaSkill* skill = GetSkillMetaOrLog(metaID);
  return skill ? ValueAtLevel(skill->levelUpChipCostList, nowLevel, metaID, "level-up cost") : 0;
}

int32_t MetaSkillConfig::GetEffectValue(std::string_view metaID, int32_t nowLevel) const {
  if (metaID == DEFAULT_SKILL_META_ID || nowLevel < 1) return 0;
  const MetaSkill* skill = GetSkillMetaOrLog(metaID);
  return skill ? ValueAtLevel(skill->effectValueList, nowLevel, metaID, "effect value") : 0;
}

int32_t MetaSkillConfig::GetSkillTurnChipNum(std::string_view metaID) const {
  // The default skill has no shortcut here; its row is looked up like the others.
  const MetaSkill* skill = GetSkillMetaOrLog(metaID);
  return skill ? skill->turnChipValue : 0;
}
