/*
 * Runs one complete check of a content folder and returns its findings in report order. Run
 * empties the global tables, loads them from the folder, reads the two language tables again for
 * their texts, and hands everything to one ConfigCheckContext that the checks fill in turn. A load
 * error ends the run before a check starts. Categories() is both the list of valid names and the
 * sort order of the report, so moving an entry there moves its findings too.
 */
#include "tools/config-check/ConfigChecker.h"

#include <algorithm>

#include "game/data/config/MetaConfigLoader.h"
#include "game/framework/QFI18NManger.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"
#include "tools/config-check/ConfigDropKeyCheck.h"
#include "tools/config-check/ConfigGenerationCheck.h"
#include "tools/config-check/ConfigLanguageCheck.h"
#include "tools/config-check/ConfigMapPoolCheck.h"
#include "tools/config-check/ConfigReferenceCheck.h"
#include "tools/config-check/ConfigResourceCheck.h"
#include "tools/config-check/ConfigValueCheck.h"
#include "tools/config-check/ConfigVaultCheck.h"

const std::vector<ConfigChecker::Category>& ConfigChecker::Categories() {
  static const std::vector<Category> CATEGORIES = {
      {ConfigFinding::REFERENCE, "an id names no row of the table it points into"},
      {ConfigFinding::ENEMY, "zombie budgets that could never be spent"},
      {ConfigFinding::RESOURCES, "object templates and weapon templates without a file under Resources"},
      {ConfigFinding::MAP_POOL, "world-area templates the map generator cannot use"},
      {ConfigFinding::PLAN, "floor plans, random building sizes and room pieces"},
      {ConfigFinding::DROP_KEY, "drop tables the chests and rewards ask for"},
      {ConfigFinding::SKILL, "skill effects and level lists"},
      {ConfigFinding::WEIGHT, "weighted draws that cannot pick"},
      {ConfigFinding::LANGUAGE, "missing language keys, differing key sets, format placeholders"},
      {ConfigFinding::WEAPON, "weapon items without records, records without their ammunition item"},
      {ConfigFinding::WORKSHOP, "workshop levels, sleep options and recipes"},
      {ConfigFinding::VALUE, "single values outside what the game handles"},
  };
  return CATEGORIES;
}

bool ConfigChecker::IsCategory(std::string_view name) {
  const auto& all = Categories();
  // The whole name must match, including upper and lower case.
  return std::any_of(all.begin(), all.end(), [&](const Category& category) { return name == category.name; });
}

ConfigChecker::Result ConfigChecker::Run(const Options& options) {
  Result result;
  // The context keeps only a reference to the needs, so the built-in list lives in this local
  // until Run returns. It stays empty when the caller brings a list of its own.
  const ConfigCodeNeeds gameNeeds = options.needs ? ConfigCodeNeeds() : ConfigCodeNeeds::Game();
  const ConfigCodeNeeds& needs = options.needs ? *options.needs : gameNeeds;

  // A table filled earlier ignores a second load; start from empty tables so
  // the folder's own are checked.
  MetaConfigLoader::ResetAllForTests();
  const MetaConfigLoader::TextSource source =
      MetaConfigLoader::FromFolder(options.contentDir / "bundles" / "gameconfigs");
  QFI18NManger i18n;
  if (auto error = MetaConfigLoader::LoadAll(source, i18n)) {
    result.loadError = *error;
    return result;
  }
  std::vector<ConfigCheckContext::Language> languages;
  for (const char* asset : {MetaConfigLoader::LANGUAGE_ZH_CN_ASSET, MetaConfigLoader::LANGUAGE_EN_US_ASSET}) {
    // LoadAll has read both already, so neither text can fail here.
    auto texts = MetaConfigLoader::ReadLanguageTable(source(std::string(asset) + ".json").value_or(""));
    // The asset name is stored without ".json". The fallback to an empty table only gives the
    // optional result a value to unwrap.
    languages.push_back({asset, texts.value_or(MetaConfigLoader::TextTable{})});
  }

  ConfigCheckContext context(needs, source, options.contentDir / "Resources", std::move(languages), options.skipped);
  ConfigReferenceCheck::Run(context);
  ConfigGenerationCheck::Run(context);
  ConfigMapPoolCheck::Run(context);
  ConfigDropKeyCheck::Run(context);
  ConfigValueCheck::Run(context);
  ConfigVaultCheck::Run(context);
  ConfigResourceCheck::Run(context);
  ConfigLanguageCheck::Run(context);

  // This moves the list out of the context, so it has to follow the last check.
  result.findings = context.TakeFindings();
  // Report category by category, in the order of Categories().
  const auto& order = Categories();
  // The rank is the position in Categories(): 0 for the first entry. A category not listed there
  // gets the position past the end and sorts last.
  auto rank = [&](const ConfigFinding& finding) {
    return std::find_if(order.begin(), order.end(),
                        [&](const Category& category) { return finding.category == category.name; }) -
           order.begin();
  };
  // The sort has to be stable: findings of equal rank keep the order in which the checks added
  // them, which Result promises as table and file order.
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [&](const ConfigFinding& a, const ConfigFinding& b) { return rank(a) < rank(b); });
  return result;
}
