/*
 * Tests each language table against the keys that code and config tables need, then against the
 * other languages, and last tests the placeholders of texts used as formats. The needed keys are
 * gathered once, those of the code before those of the tables, and that order decides which reason
 * is printed when a missing key has several uses. A format key that a language lacks is skipped in
 * the last step, as there is no text to read.
 */
#include "tools/config-check/ConfigLanguageCheck.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace {

constexpr const char* FIELD = "I18N";

std::string Row(const char* table, const std::string& id) { return std::string(table) + " \"" + id + "\""; }

}  // namespace

// Builds keys from row ids and fixed suffixes. The same key may be added more than once; Run drops
// repeats when it reports.
std::vector<ConfigLanguageCheck::Use> ConfigLanguageCheck::KeysOfTables() {
  std::vector<Use> uses;
  auto add = [&](const std::string& key, const std::string& why) { uses.push_back({key, why}); };
  for (const MetaItem& item : MetaItemConfig::instance().itemList) {
    add(item.ID + "_Name", "the name of " + Row("ItemConfig", item.ID));
    add(item.ID + "_Desc", "the description of " + Row("ItemConfig", item.ID));
  }
  // The shop's blueprint rows describe the item they unlock.
  for (const MetaShopItem& row : MetaItemConfig::instance().shopList) {
    if (row.unlockType != MetaShopItem::UNLOCK_TYPE_ITEM) continue;
    // The key comes from the unlocked item's id, while the reason names the shop row by its own
    // id.
    add(row.unlockMetaID + "_TuZhi", "the blueprint text of " + Row("ItemConfig", row.ID));
  }
  for (const MetaSkill& skill : MetaSkillConfig::instance().skillList) {
    add(skill.ID + "_Name", "the name of " + Row("SkillConfig", skill.ID));
    add(skill.ID + "_Desc", "the description of " + Row("SkillConfig", skill.ID));
  }
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    add(building.ID + "_Name", "the name of " + Row("SceneGenerateConfig", building.ID));
    add(building.ID + "_Desc", "the description of " + Row("SceneGenerateConfig", building.ID));
  }
  for (const MetaNpcInfo& npc : MetaNpcConfig::instance().npcList) {
    add(npc.npcMetaID + "_Name", "the name of " + Row("NpcInfoConfig", npc.npcMetaID));
    add(npc.npcMetaID + "_TradeDefault", "the idle trade line of " + Row("NpcInfoConfig", npc.npcMetaID));
  }
  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    add(item.ID + "_Name", "the name of " + Row("MissionItemConfig", item.ID));
    add(item.ID + "_Desc", "the description of " + Row("MissionItemConfig", item.ID));
    add(item.ID + "_Summary", "the history line of " + Row("MissionItemConfig", item.ID));
  }
  for (const MetaDialogue& talk : MetaDialogueConfig::instance().dialogueList) {
    add(talk.ID + "_Summary", "the history line of " + Row("DialogueConfig", talk.ID));
    for (std::size_t i = 0; i < talk.queueList.size(); ++i) {
      // Here the message field is itself the key, with no suffix. The index in the reason tells
      // which line of the talk uses it.
      add(talk.queueList[i].msg, "queueList[" + std::to_string(i) + "].msg of " + Row("DialogueConfig", talk.ID));
    }
  }
  std::set<std::string> types;
  for (const MetaWorkShopLevelInfo& level : MetaWorkshopConfig::instance().levelupInfoList) {
    // A workshop type has a row for each level but one set of texts, so only the first row of a
    // type adds its keys.
    if (!types.insert(level.type).second) continue;
    for (const char* suffix : {"_Name", "_Desc", "_FixDesc"}) {
      add(level.type + suffix, "the workshop dialogs of " + Row("WorkshopConfig", level.type));
    }
  }
  return uses;
}

// Looks for an opening brace, digits, and then "}", ":" or ",". Numbers come back in text order
// with repeats kept: "{{0}} {1:N}" gives only 1, because the doubled brace is skipped and the 0
// after it has no opening brace left.
std::vector<int> ConfigLanguageCheck::Placeholders(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    int number = 0;
    // The limit ends reading once the number reaches 1000, which keeps long digit strings from
    // overflowing int. "{12345}" stops at 1234, and as a 5 follows instead of a closing character,
    // nothing is recorded.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && number < 1000) {
      number = number * 10 + (text[end] - '0');
      ++end;
    }
    // Skips braces without a number, such as "{name}", and texts that end before the placeholder
    // is closed.
    if (end == i + 1 || end >= text.size()) continue;
    if (text[end] == '}' || text[end] == ':' || text[end] == ',') numbers.push_back(number);
  }
  return numbers;
}

void ConfigLanguageCheck::Run(ConfigCheckContext& context) {
  const ConfigCodeNeeds& needs = context.needs();
  std::vector<Use> uses;
  for (const ConfigCodeNeeds::KeyGroup& group : needs.languageKeys) {
    for (const std::string& key : group.keys) uses.push_back({key, group.why});
  }
  for (Use& use : KeysOfTables()) uses.push_back(std::move(use));

  const auto& languages = context.languages();
  for (const ConfigCheckContext::Language& language : languages) {
    std::set<std::string> reported;
    for (const Use& use : uses) {
      // The lookup comes before the insert, so the set holds only missing keys. A later use of the
      // same missing key fails the insert and gives no second finding.
      if (language.texts.count(use.key) != 0 || !reported.insert(use.key).second) continue;
      context.Add(ConfigFinding::LANGUAGE, language.asset, use.key, FIELD, "missing; the game shows it for " + use.why);
    }
    for (const ConfigCheckContext::Language& other : languages) {
      // Compares addresses, so a table is never measured against itself.
      if (&other == &language) continue;
      std::vector<std::string> extra;
      for (const auto& [key, text] : other.texts) {
        // Keys already reported as needed are left out, so this loop adds only those that another
        // language has and no gathered use asks for.
        if (language.texts.count(key) == 0 && reported.count(key) == 0) extra.push_back(key);
      }
      // Sorting makes the report independent of the order in which the table yields its keys.
      std::sort(extra.begin(), extra.end());
      for (const std::string& key : extra) {
        context.Add(ConfigFinding::LANGUAGE, language.asset, key, FIELD, "missing; " + other.asset + " has it");
      }
    }
  }

  // A copy, because the skill descriptions are appended to the list from the context.
  std::vector<ConfigCodeNeeds::FormatKey> formats = needs.formatKeys;
  // A skill's description receives its effect value, except the default skill's.
  for (const MetaSkill& skill : MetaSkillConfig::instance().skillList) {
    if (skill.ID != GlobalConfig::DEFAULT_SKILL_META_ID) formats.push_back({skill.ID + "_Desc", 1});
  }
  for (const ConfigCheckContext::Language& language : languages) {
    for (const ConfigCodeNeeds::FormatKey& format : formats) {
      auto text = language.texts.find(format.key);
      if (text == language.texts.end()) continue;
      const std::vector<int> used = Placeholders(text->second);
      const auto highest = std::max_element(used.begin(), used.end());
      // The end test comes first, since a text without placeholders has no highest number to read.
      // Numbers start at 0, so with one argument {0} passes, while {1} is reported because 1 is
      // not below 1.
      if (highest == used.end() || *highest < format.argumentCount) continue;
      // With 3 arguments this reads "only {0} to {2}".
      const std::string given = format.argumentCount == 0 ? "no argument"
                                : format.argumentCount == 1
                                    ? "only {0}"
                                    : "only {0} to {" + std::to_string(format.argumentCount - 1) + "}";
      context.Add(ConfigFinding::LANGUAGE, language.asset, format.key, FIELD,
                  "uses {" + std::to_string(*highest) + "}, but the game fills " + given);
    }
  }
}
