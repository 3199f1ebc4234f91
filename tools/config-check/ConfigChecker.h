#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/config-check/ConfigFinding.h"

class ConfigCodeNeeds;

// Loads the configuration tables of a content folder through
// MetaConfigLoader (from <content>/bundles/gameconfigs) and reports every
// rule the game relies on without checking it while it plays: ids named
// across tables, zombie budgets, object templates under <content>/Resources,
// map pools, floor plans, drop keys, skill levels, weights and the language
// tables.
class ConfigChecker {
 public:
  struct Category {
    const char* name;
    const char* what;
  };

  struct Options {
    std::filesystem::path contentDir;
    std::set<std::string, std::less<>> skipped;  // category names
    // What the game's code names; null: ConfigCodeNeeds::Game().
    const ConfigCodeNeeds* needs = nullptr;
  };

  struct Result {
    // The loader's text when the tables do not load; no check runs then.
    std::optional<std::string> loadError;
    std::vector<ConfigFinding> findings;  // by category (Categories() order), then table and file order
  };

  // Every category, in report order.
  static const std::vector<Category>& Categories();
  static bool IsCategory(std::string_view name);

  // Empties every configuration table first; they stay filled with the
  // folder's tables afterwards.
  static Result Run(const Options& options);
};
