/*
 * Checks single values in the loaded config tables against the ranges and names the game expects,
 * and adds a finding to the context for each mismatch it meets. Run covers skills, workshops,
 * items, then talks and mission items, and the four checks do not depend on each other. Within the
 * workshop check the order does matter: level rows are grouped by type first, and the counts from
 * that step then bound the sleep options and the item recipes. The tables are read and not
 * changed.
 */
#include "tools/config-check/ConfigValueCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "tools/config-check/ConfigCheckContext.h"

namespace {

// The accepted workshop types. CheckWorkshops also loops over this list to find types without
// rows; the finding texts spell the names out by hand, so a new type means changing those as well.
constexpr std::array<const char*, 4> WORKSHOP_TYPES = {
    MetaWorkshopConfig::WORKSHOP_TYPE_TOOL, MetaWorkshopConfig::WORKSHOP_TYPE_BED,
    MetaWorkshopConfig::WORKSHOP_TYPE_FOOD, MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN};

// type is a std::string, so == compares the characters and not the pointers; case and spaces
// count.
bool IsWorkshopType(const std::string& type) {
  return std::any_of(WORKSHOP_TYPES.begin(), WORKSHOP_TYPES.end(), [&](const char* known) { return type == known; });
}

// Names a list member in a finding: Indexed("sleepInfoList", 3, "level") gives
// sleepInfoList[3].level.
std::string Indexed(const char* list, std::size_t index, const char* member) {
  return std::string(list) + "[" + std::to_string(index) + "]." + member;
}

}  // namespace

void ConfigValueCheck::Run(ConfigCheckContext& context) {
  CheckSkills(context);
  CheckWorkshops(context);
  CheckItems(context);
  CheckTalksAndMissions(context);
}

// Checks the effect number and the length of the value list for each skill but the default one.
void ConfigValueCheck::CheckSkills(ConfigCheckContext& context) {
  constexpr const char* TABLE = "SkillConfig";
  for (const MetaSkill& skill : MetaSkillConfig::instance().skillList) {
    // The default skill has no levels and no effect, whatever its row says.
    if (skill.ID == GlobalConfig::DEFAULT_SKILL_META_ID) continue;
    // Relies on the effect constants being consecutive, so that the first and last of them bound
    // the valid range.
    if (skill.effectType < MetaSkill::EFFECT_TYPE_EXTRA_HUNGRY ||
        skill.effectType > MetaSkill::EFFECT_TYPE_HIT_CRITICAL) {
      context.Add(ConfigFinding::SKILL, TABLE, skill.ID, "effectType",
                  "is " + std::to_string(skill.effectType) + ", not one of the effects 1 to 8");
    }
    // Levels 1 .. costs + 1, one value each.
    const std::size_t levels = skill.levelUpChipCostList.size() + 1;
    // With three upgrade costs a skill has levels 1 to 4, so effectValueList must hold four
    // values. An empty cost list still means one level and one value.
    if (skill.effectValueList.size() != levels) {
      context.Add(ConfigFinding::SKILL, TABLE, skill.ID, "effectValueList",
                  "holds " + std::to_string(skill.effectValueList.size()) + " value(s) for " + std::to_string(levels) +
                      " level(s) (levelUpChipCostList holds " + std::to_string(skill.levelUpChipCostList.size()) +
                      " cost(s))");
    }
  }
}

// Works in three passes: the level rows, then the bed's sleep options, then the items made in a
// workshop. The later passes use the level counts gathered in the first.
void ConfigValueCheck::CheckWorkshops(ConfigCheckContext& context) {
  constexpr const char* TABLE = "WorkshopConfig";
  const MetaWorkshopConfig& workshops = MetaWorkshopConfig::instance();
  std::map<std::string, std::vector<int32_t>> levels;  // type -> levels in file order
  for (std::size_t i = 0; i < workshops.levelupInfoList.size(); ++i) {
    const MetaWorkShopLevelInfo& row = workshops.levelupInfoList[i];
    // A row with an unknown type is reported and kept out of the map, so it cannot add to a real
    // workshop's count.
    if (!IsWorkshopType(row.type)) {
      context.Add(ConfigFinding::WORKSHOP, TABLE, row.type + " level " + std::to_string(row.level),
                  Indexed("levelupInfoList", i, "type"),
                  "\"" + row.type + "\" is not a workshop (Tool, Bed, Food, Garden)");
      continue;
    }
    levels[row.type].push_back(row.level);
  }
  // The highest level is the number of rows and raising from n reads row n + 1,
  // so the levels must be 1 .. n, once each.
  for (const char* type : WORKSHOP_TYPES) {
    // A copy, so sorting leaves the map in file order. For a type without rows, operator[] adds an
    // empty list, which the test below then reports.
    std::vector<int32_t> found = levels[type];
    if (found.empty()) {
      context.Add(ConfigFinding::WORKSHOP, TABLE, type, "levelupInfoList",
                  "no level rows; repairing the workshop reads level 1");
      continue;
    }
    // Once sorted, position n must hold level n + 1, so the first mismatch shows what is wrong.
    // Levels 1, 2, 4 give 4 where 3 is expected: level 3 is missing. Levels 1, 2, 2 give 2 where 3
    // is expected: level 2 appears twice. Levels 0, 1, 2 fail at once with a level below 1.
    std::sort(found.begin(), found.end());
    for (std::size_t n = 0; n < found.size(); ++n) {
      const auto expected = static_cast<int32_t>(n + 1);
      if (found[n] == expected) continue;
      // The last branch can say "appears twice" because the positions before n matched: a value
      // from 1 up to n that follows level n in sorted order can just be n again.
      const std::string what = found[n] > expected ? "level " + std::to_string(expected) + " is missing"
                               : found[n] < 1      ? "level " + std::to_string(found[n]) + " is below 1"
                                                   : "level " + std::to_string(found[n]) + " appears twice";
      context.Add(
          ConfigFinding::WORKSHOP, TABLE, type, "levelupInfoList.level",
          what + "; its " + std::to_string(found.size()) + " rows must be levels 1 to " + std::to_string(found.size()));
      // One mismatch shifts the positions after it, so going on would report the same cause
      // several times.
      break;
    }
  }
  // Counts the rows instead of taking the highest level number. With no bed rows this is 0, and
  // every sleep option is reported.
  const int32_t bedLevels = static_cast<int32_t>(levels[MetaWorkshopConfig::WORKSHOP_TYPE_BED].size());
  for (std::size_t i = 0; i < workshops.sleepInfoList.size(); ++i) {
    const MetaWorkshopSleepInfo& sleep = workshops.sleepInfoList[i];
    if (sleep.level >= 1 && sleep.level <= bedLevels) continue;
    context.Add(ConfigFinding::WORKSHOP, TABLE,
                "sleep level " + std::to_string(sleep.level) + " index " + std::to_string(sleep.index),
                Indexed("sleepInfoList", i, "level"),
                "the bed has levels 1 to " + std::to_string(bedLevels) + "; this option is never offered");
  }
  for (const MetaItem& item : MetaItemConfig::instance().itemList) {
    // An empty type means the item is not made in a workshop, so its level and gain are not looked
    // at.
    if (item.workShopType.empty()) continue;
    if (!IsWorkshopType(item.workShopType)) {
      context.Add(ConfigFinding::WORKSHOP, "ItemConfig", item.ID, "workShopType",
                  "\"" + item.workShopType + "\" is not a workshop (Tool, Bed, Food, Garden)");
      continue;
    }
    // The type is known to be valid here, so this reads the count gathered above. With three rows
    // for a workshop, an item at level 3 passes and one at level 4 is reported.
    const int32_t highest = static_cast<int32_t>(levels[item.workShopType].size());
    if (item.workShopLevel > highest) {
      context.Add(ConfigFinding::WORKSHOP, "ItemConfig", item.ID, "workShopLevel",
                  "is " + std::to_string(item.workShopLevel) + ", but the " + item.workShopType + " workshop reaches " +
                      std::to_string(highest) + "; the recipe stays locked");
    }
    // Tested apart from the level, so one recipe can get both findings.
    if (item.gainNum <= 0) {
      context.Add(
          ConfigFinding::WORKSHOP, "ItemConfig", item.ID, "gainNum",
          "is " + std::to_string(item.gainNum) + "; making it in the " + item.workShopType + " workshop gives nothing");
    }
  }
}

// Checks type and stack for each item, then the hero unlocks of the shop rows.
void ConfigValueCheck::CheckItems(ConfigCheckContext& context) {
  constexpr const char* TABLE = "ItemConfig";
  for (const MetaItem& item : MetaItemConfig::instance().itemList) {
    // The enum is compared as a number because the test is for values outside its named range,
    // which a cast from table data can produce.
    const auto type = static_cast<int32_t>(item.type);
    if (type < static_cast<int32_t>(MetaItem::ITEM_TYPE::MATERIAL) ||
        type > static_cast<int32_t>(MetaItem::ITEM_TYPE::FOOD)) {
      context.Add(ConfigFinding::VALUE, TABLE, item.ID, "type",
                  "is " + std::to_string(type) + ", not an item type (1 to 5)");
    }
    // Item lists split a stack into cells of this many units.
    if (item.stack < 1) {
      context.Add(ConfigFinding::VALUE, TABLE, item.ID, "stack",
                  "is " + std::to_string(item.stack) + "; item lists split stacks by it, so it must be at least 1");
    }
  }
  for (const MetaShopItem& row : MetaItemConfig::instance().shopList) {
    // Just actor unlocks are checked here; for them unlockMetaID must name one of the two heroes
    // below.
    if (row.unlockType != MetaShopItem::UNLOCK_TYPE_ACTOR) continue;
    // The hero ids are numbers and the table field is text, so they are compared as text. A
    // spelling such as a leading zero does not match.
    if (row.unlockMetaID == std::to_string(GlobalConfig::CHARACTER_REDGIRL) ||
        row.unlockMetaID == std::to_string(GlobalConfig::CHARACTER_COACH)) {
      continue;
    }
    context.Add(ConfigFinding::VALUE, TABLE, row.ID, "unlockMetaID",
                "\"" + row.unlockMetaID + "\" is not a lockable hero (" +
                    std::to_string(GlobalConfig::CHARACTER_REDGIRL) + " or " +
                    std::to_string(GlobalConfig::CHARACTER_COACH) + ")");
  }
}

void ConfigValueCheck::CheckTalksAndMissions(ConfigCheckContext& context) {
  for (const MetaDialogue& talk : MetaDialogueConfig::instance().dialogueList) {
    // The comparison is exact. An empty action is valid and means the talk names none.
    if (talk.finishAction.empty() || talk.finishAction == "popMissionTrade" ||
        talk.finishAction == "popConfirmFinalFight") {
      continue;
    }
    context.Add(
        ConfigFinding::VALUE, "DialogueConfig", talk.ID, "finishAction",
        "\"" + talk.finishAction + "\" is not a finish action (popMissionTrade, popConfirmFinalFight or empty)");
  }
  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    // tradeItemNum matters just when a trade item is named. With one named, 0 and negative amounts
    // are both reported.
    if (item.tradeItemID.empty() || item.tradeItemNum > 0) continue;
    context.Add(ConfigFinding::VALUE, "MissionItemConfig", item.ID, "tradeItemNum",
                "is " + std::to_string(item.tradeItemNum) + "; the mission trade asks for " + item.tradeItemID +
                    " but for no units of it");
  }
}
