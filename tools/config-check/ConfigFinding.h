#pragma once

#include <string>

// One broken rule of the configuration: the table (asset name) and row (id)
// that hold it, the member at fault and what is wrong.
class ConfigFinding {
 public:
  // Categories; `config-check --skip <category>` leaves one out.
  static constexpr const char* REFERENCE = "reference";  // an id names no row of the table it points into
  static constexpr const char* ENEMY = "enemy";          // zombie budgets that could never be spent
  static constexpr const char* RESOURCES = "resources";  // object templates without a resource file
  static constexpr const char* MAP_POOL = "map-pool";    // world-area templates the map generator cannot use
  static constexpr const char* PLAN = "plan";            // building plans, random sizes and room pieces
  static constexpr const char* DROP_KEY = "drop-key";    // drop tables the chests and rewards ask for
  static constexpr const char* SKILL = "skill";          // skill levels and effects
  static constexpr const char* WEIGHT = "weight";        // weighted draws that cannot pick
  static constexpr const char* LANGUAGE = "language";    // language tables
  static constexpr const char* WEAPON = "weapon";        // weapon records
  static constexpr const char* WORKSHOP = "workshop";    // workshop levels and recipes
  static constexpr const char* VALUE = "value";          // single values outside what the game handles

  std::string category;
  std::string table;
  std::string row;
  std::string field;
  std::string message;

  // [category] table "row" field: message
  std::string ToLine() const;

  bool operator==(const ConfigFinding&) const = default;
};
