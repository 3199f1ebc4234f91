#pragma once

class ConfigCheckContext;

// Single values the game uses without a check: skill level lists, workshop
// levels and recipes, item stacks and types, hero unlocks, talk endings and
// mission trades.
class ConfigValueCheck {
 public:
  static void Run(ConfigCheckContext& context);

 private:
  static void CheckSkills(ConfigCheckContext& context);
  static void CheckWorkshops(ConfigCheckContext& context);
  static void CheckItems(ConfigCheckContext& context);
  static void CheckTalksAndMissions(ConfigCheckContext& context);
};
